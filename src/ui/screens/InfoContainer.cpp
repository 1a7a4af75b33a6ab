/*
 * Shows a framed panel and, given a content height, a clipped layer that scrolls vertically inside
 * it. The touch methods drag that layer, at half speed past its limits, and spring it back on
 * release.
 */
#include "ui/screens/InfoContainer.h"

#include "engine/actions/Actions.h"
#include "ui/Build.h"
#include "ui/scroll/ClippedLayer.h"

namespace {
constexpr Rect kContentArea{0, 39, 320, 395};
constexpr float kSpringSeconds = 0.3f;
constexpr float kSpringEase = 0.3f;
}  // namespace

InfoContainer* InfoContainer::create(float contentHeight) {
    return make<InfoContainer>(contentHeight);
}

bool InfoContainer::init(float contentHeight) {
    frame_ = ui::add(this, VLUIView::load("template_info_container.plist"));
    frame_->addMenuHandler("closeMenu", 0, {this, &InfoContainer::closeMenuHandler});
    // Without a height `contentLayer_` stays null, which the later methods check for.
    if (contentHeight <= 0) return true;

    ClippedLayer* window = ui::add(this, ClippedLayer::create(), kContentArea.origin);
    window->setContentSize(kContentArea.size);
    contentLayer_ = ui::add(window, Layer::create());
    contentLayer_->setContentSize({kContentArea.size.width, contentHeight});
    // Content 600 high gives a range from -205, where its top meets the window's top, to 0, where
    // its bottom meets the window's bottom.
    range_ = {kContentArea.size.height - contentHeight, 0};
    setTouchEnabled(true);
    return true;
}

void InfoContainer::close() {
    const RefPtr<Node> keepAlive = this;
    // The callback is cleared before it runs, so closing again from inside it does not call it
    // twice.
    if (const auto callback = std::exchange(closeCallback_, nullptr)) callback();
    removeFromParent();
}

void InfoContainer::setTitle(const std::string& title) {
    frame_->setText("title", title);
}

void InfoContainer::onEnter() {
    Layer::onEnter();
    if (contentLayer_) contentLayer_->setPosition(0, range_.low);
}

bool InfoContainer::onTouchBegan(Touch* /*touch*/) {
    if (contentLayer_) heldAt_ = contentLayer_->getPositionY();
    return true;
}

void InfoContainer::onTouchMoved(Touch* touch) {
    if (!contentLayer_) return;
    const float movement = touch->getDelta().y;
    // Reaching the lowest place already counts as going past it.
    const float target = heldAt_ + movement;
    const bool past = target > range_.high || target <= range_.low;
    // With a low end of -205, a drag of -5 from -200 would land exactly on it, so it counts as
    // past and moves only to -202.5.
    heldAt_ = past ? heldAt_ + movement / 2 : target;
    contentLayer_->stopAllActions();
    contentLayer_->setPosition(0, heldAt_);
}

void InfoContainer::onTouchEnded(Touch* /*touch*/) {
    if (!contentLayer_) return;
    if (const auto end = range_.springTarget(contentLayer_->getPositionY())) {
        // Two springs at once would add up and overshoot.
        contentLayer_->stopAllActions();
        contentLayer_->runAction(act::easeOut(act::moveTo(kSpringSeconds, {0, *end}), kSpringEase));
    }
}
