/*
 * Turns a percentage into an outline of at most seven points and fills it with a sprite's picture.
 * Each draw builds the outline afresh in content coordinates, as the whole picture, a bar cut from
 * it or a sector, and splits it into quads about its first point. Texture coordinates come from
 * mapping those points back through the sprite's placement.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The points that outline a share of a rectangle, as a fan about the first.
class Fan {
public:
    void add(Point point) { points_[count_++] = point; }
    std::span<const Point> points() const { return {points_.data(), count_}; }

private:
    std::array<Point, 7> points_;  // At most a pivot, two ends and four corners.
    size_t count_ = 0;
};

/// Clockwise from the top right.
std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{{rect.maxX(), rect.maxY()}, {rect.maxX(), rect.minY()}, rect.origin, {rect.minX(), rect.maxY()}}};
}

// The nearest side along the ray ends it, so `from` must lie within the rectangle and `direction`
// must not be zero. In a 10 by 10 square, from (5, 5) along (0.6, 0.8), the sides are 8.33 and
// 6.25 away, which gives (8.75, 10).
Point whereRayLeaves(const Rect& rect, Point from, Point direction) {
    float reach = std::numeric_limits<float>::max();
    if (direction.x != 0)
        reach = std::min(reach, ((direction.x > 0 ? rect.maxX() : rect.minX()) - from.x) / direction.x);
    if (direction.y != 0)
        reach = std::min(reach, ((direction.y > 0 ? rect.maxY() : rect.minY()) - from.y) / direction.y);
    return from + direction * reach;
}

Fan wholeOf(const Rect& rect) {
    Fan fan;
    for (const Point corner : cornersOf(rect)) fan.add(corner);
    return fan;
}

/// `side` is 1 to sweep clockwise from twelve o'clock, and -1 the other way.
Fan sectorOf(const Rect& rect, Point pivot, float sweep, float side) {
    // A pivot outside would upset both the ray and the order of the corners' angles, so it is
    // moved to the edge.
    pivot = {std::min(std::max(pivot.x, rect.minX()), rect.maxX()),
             std::min(std::max(pivot.y, rect.minY()), rect.maxY())};
    std::array<Point, 4> corners = cornersOf(rect);
    if (side < 0) std::reverse(corners.begin(), corners.end());

    Fan fan;
    fan.add(pivot);
    fan.add({pivot.x, rect.maxY()});
    // Corners come in order of their angle from twelve o'clock, so the first one at or past the
    // sweep ends the loop. For a quarter of a square about its centre, the corner at 45 degrees is
    // added and the one at 135 stops it, which makes four points in all.
    for (const Point corner : corners) {
        const float angle = std::atan2(side * (corner.x - pivot.x), corner.y - pivot.y);
        if ((angle < 0 ? angle + kFullTurn : angle) >= sweep) break;
        fan.add(corner);
    }
    fan.add(whereRayLeaves(rect, pivot, {side * std::sin(sweep), std::cos(sweep)}));
    return fan;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return make<ProgressTimer>(sprite);
}

ProgressTimer* ProgressTimer::createBar(Sprite* sprite, Point midpoint, Point changeRate) {
    ProgressTimer* bar = create(sprite);
    bar->setType(Type::kBar);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(changeRate);
    return bar;
}

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint(anchor::kCenter);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // Without a sprite the former size stays.
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that the NaN of 0 / 0 reads as empty.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

// At 25 %, with midpoint (0, 0.5) and change rate (1, 0), the extent is 0.25 by 1 and the corner
// (0, 0): the left quarter. It needs a sprite with a frame, which `draw` checks first.
Rect ProgressTimer::barRect() const {
    const float missing = 1 - percentage_ / 100;
    const Point extent{1 - barChangeRate_.x * missing, 1 - barChangeRate_.y * missing};
    // Centred on the midpoint, as far as the edges allow.
    const Point corner{std::max(std::min(midpoint_.x - extent.x / 2, 1 - extent.x), 0.0f),
                       std::max(std::min(midpoint_.y - extent.y / 2, 1 - extent.y), 0.0f)};
    return unitSquareTo({{}, sprite_->getFrame()->getSize()}).apply(Rect(corner, {extent.x, extent.y}));
}

void ProgressTimer::draw(Renderer& renderer, const Transform& world) {
    const SpriteFrame* frame = sprite_ ? sprite_->getFrame() : nullptr;
    if (!frame || percentage_ == 0) return;

    const Transform place = sprite_->getPicturePlacement();
    const Rect picture = place.apply(Rect(0, 0, 1, 1));
    const Point pivot = unitSquareTo({{}, frame->getSize()}).apply(midpoint_);
    const Fan fan = percentage_ == 100 ? wholeOf(picture)
                    : type_ == Type::kBar
                        ? wholeOf(overlap(picture, barRect()))
                        : sectorOf(picture, pivot, kFullTurn * percentage_ / 100, reverseDirection_ ? -1 : 1);

    const Transform toUv = frame->getUv() * place.inverse();
    // A white timer takes the sprite's own tint; another colour replaces it.
    const Color tint = getColor() == color::kWhite ? sprite_->getColor() : getColor();
    const Color color = premultiply(tint, getOpacity() * sprite_->getOpacity() / 255);
    const std::span<const Point> points = fan.points();
    const auto vertex = [&](size_t index) {
        const Point point = points[std::min(index, points.size() - 1)];
        return Vertex{world.apply(point), toUv.apply(point), color};
    };
    const Material material{frame->getTexture(), getShader(), sprite_->getBlendFunc(), sprite_->isNearestSampling()};
    // Each quad covers two triangles of the fan. With five points the second quad asks for index
    // 5, gets 4 again and so becomes a triangle.
    for (size_t i = 1; i + 1 < points.size(); i += 2) {
        renderer.addQuad(material, getGlobalZOrder(), {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
    }
}

}  // namespace engine
