/*
 * Records paintings as passes and replays them, in order, when the texture is uploaded. Each
 * painted node gets a pass of its own, so global z sorts only within one painting, and later
 * paintings lie over earlier ones.
 */
#include "engine/render/RenderTarget.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

/// Records what is painted, and has it rasterised when the picture is next shown. That looks the same as painting at
/// once, and needs no window.
class TargetTexture : public Texture {
public:
    TargetTexture(PixelSize size, float pixelsPerPoint) : Texture(size, pixelsPerPoint) {}

    void clear(Color premultiplied) {
        background_ = premultiplied;
        // The new background replaces whatever was recorded before it.
        passes_.clear();
        invalidate();
    }

    void paint(Node& node) {
        Renderer& pass = passes_.emplace_back();
        pass.begin(getContentSize(), getPixelsPerPoint());
        node.visit(pass, {});
        pass.end();
        invalidate();
    }

private:
    void upload(Gpu& gpu, unsigned handle, bool isNew) override {
        if (isNew) gpu.setPixels(handle, getPixelSize(), nullptr);
        // New storage has no defined pixels, so it is cleared even when no colour was asked for.
        // Otherwise earlier paintings stay and the passes go on top.
        if (isNew || background_) gpu.clearTexture(handle, background_.value_or(Color{0, 0, 0, 0}));
        background_.reset();
        // Taking the passes out draws each only once, then releases the textures that their
        // batches hold.
        for (const Renderer& pass : std::exchange(passes_, {})) gpu.drawIntoTexture(handle, getPixelSize(), pass);
    }

    std::optional<Color> background_;
    std::vector<Renderer> passes_;
};

RenderTarget* RenderTarget::create(Size size) {
    return make<RenderTarget>(size);
}

bool RenderTarget::init(Size size) {
    constexpr float kMaxSide = 4096;
    const auto isSane = [](float pixels) { return pixels >= 1 && pixels <= kMaxSide; };
    const float density = Director::getInstance()->getContentScaleFactor();
    const Size pixels = size * density;
    // Checked before the conversion to int; the comparisons also turn down NaN. At density 2, 100
    // by 50.3 points becomes 200 by 101 pixels.
    if (!isSane(pixels.width) || !isSane(pixels.height)) return false;

    const PixelSize whole{static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height))};
    texture_ = construct<TargetTexture>(whole, density);
    sprite_ = createSprite();
    addChild(sprite_);
    return true;
}

void RenderTarget::clear(Color color) {
    texture_->clear(premultiply(color, color.a));
}

void RenderTarget::paint(Node* node) {
    if (node) texture_->paint(*node);
}

Sprite* RenderTarget::createSprite() const {
    return Sprite::createWithTexture(texture_);
}

}  // namespace engine
