/*
 * Describes a picture on a texture by two mappings: where it lies within its untrimmed size, in
 * points, and where its texels are on the sheet. The constructor derives both from a pixel
 * placement, and makePart combines them to cut and stretch a piece.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Transform uvOf(const SpriteFrame::Placement& placement, PixelSize sheet) {
    const Point corner = placement.rect.origin;
    const Size size = placement.rect.size;
    // Texture rows run downwards while the unit square has y up, hence the negative height. A
    // rotated picture swaps its axes instead: one of 30 by 10 takes 10 across and 30 down on the
    // sheet, with its upright bottom left at the corner.
    const Transform toPixels = placement.rotated
                                   ? Transform{0, size.width, size.height, 0, corner.x, corner.y}
                                   : Transform{size.width, 0, 0, -size.height, corner.x, corner.y + size.height};
    return unitSquareTo({0, 0, 1.0 / sheet.width, 1.0 / sheet.height}) * toPixels;
}

}  // namespace

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, {{}, texture->getContentSize()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    const float density = texture->getPixelsPerPoint();
    const Rect pixels{rect.origin * density, rect.size * density};
    // The source size equals the rectangle, so nothing counts as trimmed and the picture fills the
    // frame.
    return construct<SpriteFrame>(texture->getName(), texture, Placement{.rect = pixels, .sourceSize = pixels.size});
}

SpriteFrame* SpriteFrame::find(std::string_view name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getFrame(name)) return frame;
    return create(TextureCache::getInstance()->addImage(name));
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Placement& placement)
    : texture_(texture), uv_(uvOf(placement, texture->getPixelSize())), name_(std::move(name)) {
    const float density = texture->getPixelsPerPoint();
    // Offsets join centres, so half of each size turns them into a corner. For a source of 100 by
    // 100, a picture of 40 by 20 and an offset of (5, -10), the corner is (35, 30) in pixels.
    const Point corner = placement.sourceSize.center() + placement.offset - placement.rect.size.center();
    pictureRect_ = {corner / density, placement.rect.size / density};
    size_ = placement.sourceSize / density;
}

Quad SpriteFrame::makePart(const Transform& world, const Rect& part, const Rect& target, Color color) const {
    const Rect shown = overlap(part, pictureRect_);
    // Past this check both part and pictureRect_ have an area, so the inverses below exist.
    if (shown.size.width <= 0 || shown.size.height <= 0) return {};

    const Transform toShown = unitSquareTo(shown);
    // Maps all of part to target, trimmed border included: if 0 to 10 stretches to 0 to 20, a
    // picture that starts at 4 is drawn from 8.
    const Transform stretch = unitSquareTo(target) * unitSquareTo(part).inverse();
    return makeQuad(world * stretch * toShown, uv_ * unitSquareTo(pictureRect_).inverse() * toShown, color);
}

}  // namespace engine
