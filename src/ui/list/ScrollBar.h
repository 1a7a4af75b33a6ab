#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// The upright track and thumb at the edge of a list.
class ScrollBar : public Node {
public:
    static ScrollBar* create();
    ScrollBar();

    void setLength(float length);
    /// 0 is the top of the track and 1 its bottom.
    void setFraction(float fraction);
    /// Moves the thumb there over a spring's time, as the content springs back.
    void springTo(float fraction, float seconds);

private:
    Point thumbAt(float fraction) const;

    RefPtr<Sprite> track_;
    RefPtr<Sprite> thumb_;
    float length_ = 0;
};
