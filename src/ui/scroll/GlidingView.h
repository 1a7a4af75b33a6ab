#pragma once

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"
#include "ui/scroll/ScrollRange.h"

/// A clipped window whose content is dragged along one axis and glides on when released.
/// It ignores touches until it has been filled with more than it can show.
class GlidingView : public Sprite {
public:
    /// Does not resize the clipping of a view that has been filled.
    PROPERTY(Size, ViewSize, viewSize_);
    /// Kept for callers to read; touches follow the scene graph.
    PROPERTY(int, TouchPriority, touchPriority_, 0);
    /// The layer that moves; null until the view is filled.
    Node* getContentLayer() const { return content_; }

protected:
    enum class Axis { kHorizontal, kVertical };

    explicit GlidingView(Axis axis) : axis_(axis) {}
    bool init(Size viewSize);

    /// The content layer, which is built at this offset on first use.
    Node* contentLayer(float initialOffset);
    /// The content is being dragged away from `offset`.
    virtual void onDragged([[maybe_unused]] float offset) {}
    /// A glide has come to rest on `end`, one end of the range.
    virtual void onLanded([[maybe_unused]] float end) {}

    ScrollRange range_;
    bool scrollable_ = true;

private:
    float along(Point point) const { return axis_ == Axis::kVertical ? point.y : point.x; }
    Point positionAt(float offset) const { return axis_ == Axis::kVertical ? Point{0, offset} : Point{offset, 0}; }
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded();
    void glide();

    Axis axis_;
    RefPtr<Node> content_;
    float velocity_ = 0;
    bool held_ = false;
};
