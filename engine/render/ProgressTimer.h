#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, as a bar or as a sector that sweeps clockwise from twelve o'clock. It has the
/// sprite's size, is anchored at its centre and starts as a radial one at 0 %.
class ProgressTimer : public Node {
public:
    enum class Type { kRadial, kBar };

    /// The sprite only supplies the picture; it is not a child. Null shows nothing.
    static ProgressTimer* create(Sprite* sprite);
    /// A bar; see `setMidpoint` and `setBarChangeRate`.
    static ProgressTimer* createBar(Sprite* sprite, Point midpoint, Point changeRate);
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    float getPercentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

    PROPERTY(Type, Type, type_, Type::kRadial);
    /// As fractions of the size: the point that a bar grows from, or that a sector turns about.
    PROPERTY(Point, Midpoint, midpoint_, 0.5f, 0.5f);
    /// For each axis of a bar, 1 when it grows with the percentage and 0 when it is always whole.
    PROPERTY(Point, BarChangeRate, barChangeRate_, 1, 0);
    /// Makes a sector sweep counter-clockwise.
    PROPERTY(bool, ReverseDirection, reverseDirection_, false);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    /// The part of the content that a bar shows.
    Rect barRect() const;

    RefPtr<Sprite> sprite_;
    float percentage_ = 0;
};

}  // namespace engine
