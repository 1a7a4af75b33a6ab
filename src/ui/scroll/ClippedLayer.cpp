/*
 * Picks between clipped and plain drawing at each visit: children are drawn whole until the first
 * call to `setContentSize`, whatever size that gives.
 */
#include "ui/scroll/ClippedLayer.h"

ClippedLayer* ClippedLayer::create() {
    return make<ClippedLayer>();
}

void ClippedLayer::setContentSize(Size size) {
    sized_ = true;
    ClippingNode::setContentSize(size);
}

void ClippedLayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (sized_) {
        ClippingNode::visit(renderer, parentToWorld);
    } else {
        Node::visit(renderer, parentToWorld);  // NOLINT(bugprone-parent-virtual-call): the point is not to clip.
    }
}
