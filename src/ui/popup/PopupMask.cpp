/*
 * Paints a translucent black canvas and erases holes from it, while a separate list of rectangles
 * decides which touches pass. Holes given in design coordinates are first moved to window
 * coordinates, then listed, drawn or both. Drawing adds up: a hole stays erased until the canvas
 * is rebuilt.
 */
#include "ui/popup/PopupMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTarget.h"
#include "ui/Build.h"

namespace {

bool isEmpty(Rect hole) {
    return hole.size.width == 0 || hole.size.height == 0;
}

}  // namespace

PopupMask* PopupMask::create() {
    return make<PopupMask>();
}

PopupMask::PopupMask() {
    listenToTouches({
        .began = [this](Touch* touch) { return onTouchBegan(touch); },
        .ended = [this] { touchHandler_(this); },
    });
}

void PopupMask::onSetSpriteAndPosition(float width, float height, Point position) {
    startWith(toWindow({position, {width, height}}));
}

void PopupMask::startWith(Rect windowHole) {
    // The flag stays set after `clear`, and also when the first hole is empty, which leaves the
    // full dim; later listed holes come through `onAddSpriteAndPosition`.
    if (std::exchange(started_, true)) return;
    resetDim();
    listHole(windowHole, true);
}

void PopupMask::onAddSpriteAndPosition(float width, float height, Point position, bool draw) {
    listHole(toWindow({position, {width, height}}), draw);
}

void PopupMask::listHole(Rect windowHole, bool draw) {
    if (isEmpty(windowHole)) return;
    holes_.push_back(windowHole);
    if (draw) drawHole(windowHole);
}

void PopupMask::showRect(Rect rect) {
    drawHole(toWindow(rect));
}

void PopupMask::showSpriteRect(Sprite* shape, Point position) {
    if (shape) drawHole(toWindow({position, shape->getContentSize()}), shape);
}

void PopupMask::clear() {
    if (!started_) return;
    holes_.clear();
    resetDim();
}

Rect PopupMask::toWindow(Rect hole) const {
    // For a design area of 320 × 480 in a window of 400 × 500, a hole moves by {40, 10}, which is
    // {200, 250} minus {160, 240}.
    return {hole.origin + ui::windowCentre() - designSize_.center(), hole.size};
}

void PopupMask::resetDim() {
    removeChild(canvas_);
    const Size window{std::trunc(winSize().width), std::trunc(winSize().height)};
    canvas_ = ui::add(this, RenderTarget::create(window), ui::windowCentre());
    // A dim of 0.6 gives an alpha of 153.
    canvas_->clear(color::kBlack.withAlpha(static_cast<int>(dim_ * 255)));
}

void PopupMask::drawHole(Rect hole, Sprite* shape) {
    if (!canvas_) resetDim();
    if (isEmpty(hole)) return;
    LayerColor* eraser = ui::at(LayerColor::create(color::kBlack, hole.size), hole.origin);
    eraser->setBlendFunc(BlendFunc::erase());
    if (shape) {
        addShade(eraser, shape, anchor::kCenter);
    } else {
        for (const Point corner : {anchor::kTopRight, anchor::kTopLeft, anchor::kBottomLeft, anchor::kBottomRight}) {
            Sprite* rounding = Sprite::createWithFrameName("guide_mask_corner.png");
            if (!rounding) continue;
            // The picture fits the top left corner as it is; for the bottom right one, at {1, 0},
            // it is flipped both ways.
            rounding->setFlippedX(corner.x == 1);
            rounding->setFlippedY(corner.y == 0);
            addShade(eraser, rounding, corner);
        }
    }
    canvas_->paint(eraser);
}

// Puts some of the dim back into a hole, at one of its anchor points.
void PopupMask::addShade(Node* hole, Sprite* shade, Point place) const {
    shade->setNearestSampling(true);
    shade->setBlendFunc({BlendFactor::kOne, BlendFactor::kOneMinusDestinationAlpha});
    // The same alpha as in `resetDim`, so that the corners match the dim around the hole.
    shade->setOpacity(static_cast<int>(dim_ * 255));
    ui::add(hole, shade, {hole->getWidth() * place.x, hole->getHeight() * place.y}, place, 1);
}

// A touch refused here goes on to what lies below. Holes that were only drawn are not in the list,
// so they do not let it through.
bool PopupMask::onTouchBegan(Touch* touch) const {
    const Point point = convertToNodeSpace(touch->getLocation());
    return Rect(getPosition(), maskSize_).contains(point) &&
           std::none_of(holes_.begin(), holes_.end(), [point](const Rect& hole) { return hole.contains(point); });
}
