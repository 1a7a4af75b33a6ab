#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

/// The swirling portal behind the trial tower's floor.
class TrialLayer : public Layer {
public:
    static TrialLayer* create();
    bool init();
    void onEnter() override;

private:
    RefPtr<Sprite> door_;
    RefPtr<Sprite> ring_;
};
