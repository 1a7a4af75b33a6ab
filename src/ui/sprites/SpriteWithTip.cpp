/*
 * Shows a tip bubble while a touch is held on a picture. The bubble is built once and kept by
 * reference while it is off the scene; a press shows it, and sliding off, releasing or leaving the
 * scene removes it. A touch that ends on the picture also runs the click callback, whether or not
 * tips are enabled.
 */
#include "ui/sprites/SpriteWithTip.h"

#include "ui/sprites/TipBubble.h"

SpriteWithTip* SpriteWithTip::create(Node* picture, const std::string& text, Size size) {
    return createWithTitle(picture, nullptr, text, size);
}

SpriteWithTip* SpriteWithTip::createWithTitle(Node* picture, Node* title, const std::string& text, Size size) {
    return make<SpriteWithTip>(picture, title, text, size);
}

bool SpriteWithTip::init(Node* picture, Node* title, const std::string& text, Size size) {
    // An empty sprite stands in for a null picture, so the code below can use `picture_`
    // unchecked.
    picture_ = picture ? picture : Sprite::create();
    picture_->setAnchorPoint(anchor::kBottomLeft);
    addChild(picture_);
    setContentSize(picture_->getContentSize());
    tip_ = TipBubble::create(title, text, size.width);
    listenToTouches({
        .began = [this](Touch* touch) { return onTouchBegan(touch); },
        .moved = {this, &SpriteWithTip::onTouchMoved},
        .ended = {this, &SpriteWithTip::onTouchEnded},
        .cancelled = {this, &SpriteWithTip::onTouchEnded},
        .swallows = false,
    });
    return true;
}

std::string SpriteWithTip::getTip() const {
    return tip_->getText();
}

SpriteWithTip* SpriteWithTip::disableTip() {
    showTip = false;
    return this;
}

void SpriteWithTip::onExit() {
    // The bubble is a child of the scene, not of this sprite, and would otherwise stay behind.
    tip_->dismiss();
    Sprite::onExit();
}

bool SpriteWithTip::onTouchBegan(Touch* touch) {
    if (!containsWorldPoint(touch->getLocation())) return false;
    if (showTip) tip_->showFor(this);
    return true;
}

void SpriteWithTip::onTouchMoved(Touch* touch) {
    // Sliding back on does not bring the tip back; that takes a new touch.
    if (!containsWorldPoint(touch->getLocation())) tip_->dismiss();
}

void SpriteWithTip::onTouchEnded(Touch* touch) {
    tip_->dismiss();
    if (!clickCallback || !containsWorldPoint(touch->getLocation())) return;
    const auto callback = clickCallback;  // It may replace itself.
    callback();
}
