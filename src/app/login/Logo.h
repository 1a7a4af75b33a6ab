#pragma once

#include "core/EngineTypes.h"

/// The game's logo, with lightning that flashes over it now and then.
Sprite* createLogo();
/// Reads and decodes the logo's picture on a worker thread, for a `createLogo` to come.
void preloadLogo();

/// An empty sprite, anchored at its bottom left, that fades in, plays the animation, fades out and rests, for ever.
Sprite* createRecurringFlash(Animation* animation, float fadeSeconds);
