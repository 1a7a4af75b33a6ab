#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its descendants only inside its content rectangle, which moves and scales with it. Clipping nodes nest. The
/// clip stays upright: a rotated one shows its bounding box. Touches are not clipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Size size = {});

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
};

}  // namespace engine
