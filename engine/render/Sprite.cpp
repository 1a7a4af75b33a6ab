/*
 * Builds sprites from image files, frames or textures and hands their pictures to the renderer as
 * quads. The create functions funnel into createWithFrame, so a null from a lookup passes through
 * as a null sprite. Drawing places the trimmed picture inside the frame's size, flips it there,
 * and then applies the world transform.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view imageFile) {
    return createWithTexture(TextureCache::getInstance()->addImage(imageFile));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return createWithFrame(SpriteFrameCache::getInstance()->getFrame(name));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::create(texture));
}

Sprite::Sprite() {
    setAnchorPoint(anchor::kCenter);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) setContentSize(frame->getSize());
}

const std::string& Sprite::getImageName() const {
    static const std::string kNone;
    return frame_ ? frame_->getName() : kNone;
}

Transform Sprite::getPicturePlacement() const {
    if (!frame_) return {};
    Transform place = unitSquareTo(frame_->getPictureRect());
    // Mirrors about the middle of the untrimmed size, so that trimmed borders swap sides too. In a
    // frame 10 wide, a picture from 1 to 7 gets a = -6 and tx = 9, and so runs from 9 back to 3.
    if (flippedX_) {
        place.a = -place.a;
        place.tx = frame_->getSize().width - place.tx;
    }
    if (flippedY_) {
        place.d = -place.d;
        place.ty = frame_->getSize().height - place.ty;
    }
    return place;
}

void Sprite::draw(Renderer& renderer, const Transform& world) {
    if (!frame_) return;
    // Only the normal blend is skipped at zero opacity; with another blend the quad is still sent.
    if (getOpacity() == 0 && blend_ == BlendFunc::normal()) return;
    renderer.addQuad({frame_->getTexture(), getShader(), blend_, nearest_}, getGlobalZOrder(),
                     makeQuad(world * getPicturePlacement(), frame_->getUv(), premultiply(getColor(), getOpacity())));
}

}  // namespace engine
