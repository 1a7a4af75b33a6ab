/*
 * Draws a layer as one untextured quad over its content size; colour and opacity are stored apart
 * and joined by premultiplying at draw time.
 */
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color color) {
    return make<LayerColor>(color);
}

LayerColor* LayerColor::create(Color color, Size size) {
    return make<LayerColor>(color, size);
}

LayerColor::LayerColor() {
    Layer::setOpacity(0);
}

bool LayerColor::init(Color color) {
    setColor(color.withAlpha(255));
    setOpacity(color.a);
    return true;
}

bool LayerColor::init(Color color, Size size) {
    setContentSize(size);
    return init(color);
}

void LayerColor::draw(Renderer& renderer, const Transform& world) {
    // At zero opacity normal blending leaves the picture as it is, but another blend function may
    // still change what lies beneath, so its quad is drawn.
    if (getOpacity() == 0 && blend_ == BlendFunc::normal()) return;
    const Transform place = world * unitSquareTo({{}, getContentSize()});
    renderer.addQuad({nullptr, getShader(), blend_}, getGlobalZOrder(),
                     makeQuad(place, kWholeTexture, premultiply(getColor(), getOpacity())));
}

}  // namespace engine
