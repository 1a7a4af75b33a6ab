#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

/// Base of the tutorial's phases and of the feature guides.
class GuidePhase : public Layer {
public:
    /// Hides the current step's mask, pointer and dialogue.
    virtual void hideStep() = 0;

    /// The number of the step last played.
    READONLY_PROPERTY(int, Step, step_, 0);
};
