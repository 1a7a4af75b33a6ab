#pragma once

#include "core/EngineTypes.h"

/// The emblems that announce a battle's result. They come placed in the window, with their motions started.
Node* createVictoryEmblem();
Node* createDefeatEmblem();
/// The blinking "tap to continue" below them.
Node* createContinuePrompt();
/// The red line that says why a battle was lost.
Node* createDefeatReason(bool outOfTime);
