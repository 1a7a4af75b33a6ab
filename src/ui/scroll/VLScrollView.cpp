/*
 * Lays nodes in a row from x = 0 and slides the strip to the left, so its offset runs from a
 * negative low end up to 0. `setItems` works out the width, the range and the first state of the
 * arrows. Drags then show or hide each arrow by the distance to its end, and a glide that lands
 * hides the arrow on that side.
 */
#include "ui/scroll/VLScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/values/Array.h"
#include "ui/Build.h"

namespace {

// Content that overflows by less than this is not worth scrolling.
constexpr float kLeastOverflow = 10;
// An arrow goes out when the strip is this close to its end.
constexpr float kArrowSlack = 3;

Action* blink() {
    return act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f));
}

Sprite* blinkingArrow() {
    Sprite* arrow = ui::hidden(ui::sprite("ui_general_arrow_left.png"));
    arrow->runAction(act::repeatForever(blink()));
    return arrow;
}

}  // namespace

VLScrollView* VLScrollView::createWithViewSize(Size size) {
    return make<VLScrollView>(size);
}

bool VLScrollView::init(Size viewSize) {
    const float middle = viewSize.height / 2;
    leftArrow_ = ui::add(this, blinkingArrow(), {0, middle}, anchor::kRight, 100);
    rightArrow_ = ui::add(this, blinkingArrow(), {viewSize.width, middle}, anchor::kRight, 101);
    rightArrow_->setRotation(180);
    return GlidingView::init(viewSize);
}

void VLScrollView::setItems(Array* items) {
    Node* content = contentLayer(0);
    content->removeAllChildren();
    float x = 0;
    float height = 0;
    for (int i = 0; Node* item = items ? items->at<Node>(i) : nullptr; ++i) {
        content->addChild(ui::at(item, {x, 0}, anchor::kBottomLeft));
        x += item->getWidth() + itemSpace_.width;
        height = std::max(height, item->getHeight());
    }
    // Every item added a gap behind it, so the last one is taken off: three items of 50 with gaps
    // of 5 reach 165 and make a width of 160.
    const float width = x - itemSpace_.width;
    content->setContentSize({width, height});
    content->setPosition(0, 0);

    // In a view 200 wide a strip of 210 scrolls; one of 209 does not, and the view takes its width
    // instead.
    scrollable_ = width >= viewSize_.width + kLeastOverflow;
    if (!scrollable_) {
        viewSize_.width = width;
        setContentSize(viewSize_);
    }
    leftArrow_->setVisible(false);
    ui::at(rightArrow_.get(), {viewSize_.width, viewSize_.height / 2})->setVisible(scrollable_);
    if (scrollable_) rightArrow_->runAction(blink());
    // At the low end the strip's right edge meets the view's: 300 in a view of 200 gives -100.
    range_ = {viewSize_.width - width, 0};
}

void VLScrollView::onDragged(float offset) {
    // With a low end of -100, the right arrow is hidden from -97 on down.
    rightArrow_->setVisible(offset > range_.low + kArrowSlack);
    leftArrow_->setVisible(offset < range_.high - kArrowSlack);
}

void VLScrollView::onLanded(float end) {
    (end == range_.low ? rightArrow_ : leftArrow_)->setVisible(false);
}
