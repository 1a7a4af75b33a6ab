#pragma once

#include "ui/scroll/GlidingView.h"

/// A column of labels and nodes that the player drags up and down.
class VLScrollInfoView : public GlidingView {
public:
    static VLScrollInfoView* createWithViewSize(Size size);
    VLScrollInfoView() : GlidingView(Axis::kVertical) {}
    using GlidingView::init;

    /// Appends a node `spacing` below the last one, and returns its offset from the top.
    float addItem(Node* item, float spacing);
    /// The same for a label, which is wrapped to the view's width and aligned left.
    float addLabel(Label* label, float spacing);
    /// Removes what was added, but keeps its height.
    void preset();
    /// Scrolls to an offset from the top, as far as the content reaches.
    void moveToPosition(float offset, float duration);

    float getMinY() const { return viewSize_.height; }
    float getMaxY() const { return containerSize_.height; }
    /// Its height is that of all that was added.
    PROPERTY(Size, ContainerSize, containerSize_);

private:
    float append(Node* item, float x, float spacing);
};
