/*
 * Tells a tap from a drag and reports each through its handlers. A touch inside the click
 * rectangle records where it began, and a move beyond a threshold makes it a drag, whose release
 * runs the move-end handler in place of the click handler. `dragging_` carries that decision from
 * one touch event to the next.
 */
#include "ui/sprites/MCSprite.h"

#include <utility>

namespace {
constexpr int kPictureTag = 34;
}

MCSprite* MCSprite::create(Node* picture, Rect clickRect, Ref* model) {
    return make<MCSprite>(picture, clickRect, model);
}

bool MCSprite::init(Node* picture, Rect clickRect, Ref* model) {
    model_ = model;
    clickRect_ = clickRect;
    updateSprite(picture);
    listenToTouches({
        .began = [this](Touch* touch) { return onTouchBegan(touch); },
        .moved = {this, &MCSprite::onTouchMoved},
        .ended = {this, &MCSprite::onTouchEnded},
        .cancelled = {this, &MCSprite::onTouchCancelled},
    });
    return true;
}

void MCSprite::updateSprite(Node* picture) {
    removeAllChildren();
    addChild(picture, 0, kPictureTag);
}

Sprite* MCSprite::getSprite() const {
    return getChildByTag<Sprite>(kPictureTag);
}

bool MCSprite::onTouchBegan(Touch* touch) {
    const Point point = convertToNodeSpace(touch->getLocation());
    if (!clickRect_.contains(point)) return false;
    touchStart_ = point;
    dragging_ = false;
    // Runs for each accepted touch, even on a sprite that is neither movable nor clickable.
    onTouch_(this);
    return true;
}

void MCSprite::onTouchMoved(Touch* touch) {
    if (!movable_) return;
    // The move that starts a drag only starts it: the sprite follows the finger from the next one.
    if (!dragging_) {
        // With a click rectangle 80 wide, a finger that has strayed 20 or less is still tapping.
        if (convertToNodeSpace(touch->getLocation()).distance(touchStart_) <= clickRect_.size.width / 4) return;
        dragging_ = true;
        dragOrigin_ = getPosition();
        onMoveStart_(this);
    } else if (getParent()) {
        // A position is measured in the parent's space, so the parent converts the touch.
        setPosition(getParent()->convertToNodeSpace(touch->getLocation()));
    }
}

void MCSprite::onTouchEnded(Touch* touch) {
    if (movable_ && dragging_) {
        onMoveEnd_(this);
    } else if (clickable_ && clickRect_.contains(convertToNodeSpace(touch->getLocation()))) {
        onClick_(this);
    }
}

void MCSprite::onTouchCancelled(Touch* /*touch*/) {
    // The flag is cleared and the position restored before the handler runs, so the handler sees
    // the sprite back at its origin.
    if (!movable_ || !std::exchange(dragging_, false)) return;
    setPosition(dragOrigin_);
    onMoveEnd_(this);
}
