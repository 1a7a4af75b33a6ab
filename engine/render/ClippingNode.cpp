/*
 * Draws a node's contents between a clip pushed on the renderer and its pop; a hidden node leaves
 * before the push, so the two stay paired.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Size size) {
    auto* node = make<ClippingNode>();
    node->setContentSize(size);
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform world = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(world.apply(Rect({}, getContentSize())));
    visitContents(renderer, world);
    renderer.popClip();
}

}  // namespace engine
