#pragma once

#include "core/EngineTypes.h"
#include "engine/render/ClippingNode.h"

/// A container that clips its children to its content size, once it has been given one.
class ClippedLayer : public ClippingNode {
public:
    static ClippedLayer* create();

    void setContentSize(Size size) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    bool sized_ = false;
};
