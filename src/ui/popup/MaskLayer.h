#pragma once

#include "core/EngineTypes.h"
#include "engine/render/LayerColor.h"

/// A black layer over the whole window that swallows every touch.
class MaskLayer : public LayerColor {
public:
    static constexpr int kDefaultOpacity = 166;

    static MaskLayer* create(int opacity = kDefaultOpacity);
    bool init(int opacity = kDefaultOpacity);

    /// Kept for callers to read; touches follow the scene graph.
    PROPERTY(int, TouchPriority, touchPriority_, -1000);
};
