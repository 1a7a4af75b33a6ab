#pragma once

#include "ui/scroll/GlidingView.h"

/// A horizontal strip of nodes, with blinking arrows that tell of more to the left or right.
class VLScrollView : public GlidingView {
public:
    static VLScrollView* createWithViewSize(Size size);
    VLScrollView() : GlidingView(Axis::kHorizontal) {}
    bool init(Size viewSize);

    /// Lays the nodes out from the left. A strip that they do not overflow shrinks to them and does not scroll.
    void setItems(Array* items);
    float getMinX() const { return range_.low; }
    float getMaxX() const { return range_.high; }

    /// Kept for callers to read; each item is laid out by its own size.
    PROPERTY(Size, ItemSize, itemSize_);
    /// Its width is the gap between items.
    PROPERTY(Size, ItemSpace, itemSpace_, 5, 5);

private:
    void onDragged(float offset) override;
    void onLanded(float end) override;

    RefPtr<Sprite> leftArrow_;
    RefPtr<Sprite> rightArrow_;
};
