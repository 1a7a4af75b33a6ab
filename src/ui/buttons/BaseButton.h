#pragma once

#include "engine/render/Sprite.h"
#include "ui/Handler.h"

/// The colour of a button. The second one is yellow on a small FixedButton.
enum sbColor { sbBlue = 0, sbGreen = 1 };

/// What the game's push buttons have in common: a handler, a touch area, and being enabled.
class BaseButton : public Sprite {
public:
    /// An empty handler is ignored; see `Handler::rebind` for what becomes of the data.
    void setHandler(Handler handler, Ref* data = nullptr);
    bool isEnabled() const { return enabled_; }
    /// Kept for callers to read; touches follow the scene graph.
    PROPERTY(int, TouchPriority, touchPriority_, 0);

protected:
    bool isInside(Touch* touch) const;

    Handler handler_;
    Size buttonSize_;
    sbColor buttonColor_ = sbBlue;
    bool enabled_ = true;
};
