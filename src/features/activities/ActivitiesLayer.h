#pragma once

#include "engine/scene/Layer.h"

/// The timed events.
class ActivitiesLayer : public engine::Layer {
public:
    static ActivitiesLayer* create();
    void showActs(int index);
};
