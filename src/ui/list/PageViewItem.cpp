/*
 * Gives a cell its pressed look, its selection flag and a tip bubble. Look and tip take separate
 * paths: the list calls `onTouchBegan` and `onTouchEnded` itself, while the tip has a touch
 * listener of its own that swallows nothing. Leaving the stage also dismisses the tip, so hiding
 * it does not depend on a last touch.
 */
#include "ui/list/PageViewItem.h"

#include "ui/sprites/TipBubble.h"

namespace {
constexpr float kPressedScale = 0.98f;
}

PageViewItem* PageViewItem::create() {
    return make<PageViewItem>();
}

bool PageViewItem::onSelect(Touch* /*touch*/) {
    selected_ = !selected_;
    return true;
}

void PageViewItem::onTouchBegan() {
    if (!disabled_) setScale(kPressedScale);
}

void PageViewItem::onTouchEnded() {
    if (!disabled_) setScale(1);
}

void PageViewItem::prepare() {
    show();
    prepared_ = true;
}

// The first tip registers the listener and later ones reuse it. The old bubble is dismissed before
// `tip_` lets go of it.
void PageViewItem::setTipWithTitle(Node* title, const std::string& text, Size size) {
    if (!tip_) {
        listenToTouches({
            .began = [this](Touch* touch) { return onTouchesBegan(touch); },
            .moved = {this, &PageViewItem::onTouchesMoved},
            .ended = {this, &PageViewItem::onTouchesEnded},
            .cancelled = {this, &PageViewItem::onTouchesEnded},
            .swallows = false,
        });
    }
    dismissTip();
    tip_ = TipBubble::create(title, text, size.width);
}

bool PageViewItem::onTouchesBegan(Touch* touch) {
    if (!tip_ || !containsWorldPoint(touch->getLocation())) return false;
    tip_->showFor(this);
    return true;
}

void PageViewItem::onTouchesMoved(Touch* touch) {
    if (!containsWorldPoint(touch->getLocation())) dismissTip();
}

void PageViewItem::onTouchesEnded(Touch* /*touch*/) {
    dismissTip();
}

void PageViewItem::onExit() {
    dismissTip();
    Sprite::onExit();
}

void PageViewItem::dismissTip() {
    if (tip_) tip_->dismiss();
}
