#pragma once

#include <string>
#include <string_view>

#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its centre. The picture is drawn from the bottom left corner at its own
/// size, whatever the content size. Without a frame, a sprite is a plain container.
class Sprite : public Node {
public:
    /// An empty sprite.
    static Sprite* create();
    /// Each of these gives null when there is no such picture.
    static Sprite* create(std::string_view imageFile);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(std::string_view name);
    static Sprite* createWithTexture(Texture* texture);
    Sprite();

    SpriteFrame* getFrame() const { return frame_; }
    /// Also takes the frame's size. Null removes the picture and keeps the size.
    void setFrame(SpriteFrame* frame);
    /// The name of the frame or image file on show; empty when there is none.
    const std::string& getImageName() const;
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

    /// Flipping mirrors the picture in place, and not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    /// Hard texel edges, so that adjoining pictures show no seam. Other sprites of the same sheet stay smooth.
    void setNearestSampling(bool nearest) { nearest_ = nearest; }
    bool isNearestSampling() const { return nearest_; }

    /// Takes the unit square of the frame's trimmed picture to this node's coordinates, flips included.
    Transform getPicturePlacement() const;

    void draw(Renderer& renderer, const Transform& world) override;

private:
    RefPtr<SpriteFrame> frame_;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool nearest_ = false;
};

}  // namespace engine
