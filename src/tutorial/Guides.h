#pragma once

#include "core/EngineTypes.h"

class GuidePhase;

/// The text that opens the tutorial.
Node* createIntro();
/// The node of a tutorial phase, 2 to 16; null for any other number.
GuidePhase* createPhase(int number);
/// The node of a feature guide, 0 to 9; null for any other index.
GuidePhase* createFuncGuide(int index);
/// The scene that hosts the first battle's phase.
Node* guidedBattleScene();
