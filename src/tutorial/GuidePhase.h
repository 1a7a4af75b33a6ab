#pragma once

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

/// Base of the tutorial's phases and of the feature guides.
class GuidePhase : public Sprite {
public:
    /// Prepares the screen, just before the phase is put over it.
    virtual void preEnter() = 0;
    /// Removes what the current step shows.
    virtual void hideStep() = 0;
    /// Takes a GUIDE_STEP that a screen has reported.
    virtual void playStep(int reported) = 0;

    /// The current step; negative while the phase waits between two.
    int step = 0;
    /// What a screen has handed over for a later step to act on.
    WeakPtr<Node> target;
};
