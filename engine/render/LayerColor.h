#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour. The colour's alpha becomes the layer's opacity.
class LayerColor : public Layer {
public:
    /// As large as the window.
    static LayerColor* create(Color color);
    static LayerColor* create(Color color, Size size);
    /// Transparent.
    LayerColor();
    bool init(Color color);
    bool init(Color color, Size size);

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    BlendFunc blend_;
};

}  // namespace engine
