#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"
#include "ui/Handler.h"

/// Catches the taps inside a rectangle of its own space and passes the others on.
class TouchLayer : public Layer {
public:
    static TouchLayer* create();
    bool init();

    /// Given the argument when one is set, and else the touch.
    Handler handler;
    RefPtr<Ref> argument;
    Rect rect;

    bool onTouchBegan(Touch* touch) override;
};
