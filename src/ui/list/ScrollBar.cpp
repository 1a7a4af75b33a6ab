/*
 * Stretches a track upwards from the node's origin and places a thumb along it by fraction.
 */
#include "ui/list/ScrollBar.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "ui/Build.h"

ScrollBar* ScrollBar::create() {
    return make<ScrollBar>();
}

ScrollBar::ScrollBar() {
    track_ = ui::add(this, ui::sprite("ui_main_scroll_bar_bg.png"), {0, 0}, anchor::kBottom);
    thumb_ = ui::add(this, ui::sprite("ui_main_scroll_bar.png"));
}

void ScrollBar::setLength(float length) {
    length_ = length;
    track_->setScaleY(length / track_->getHeight());
}

// Keeps the whole thumb on the track: with a length of 200 and a thumb of 40, its centre is at 180
// for 0, 100 for 0.5 and 20 for 1.
Point ScrollBar::thumbAt(float fraction) const {
    return {0, length_ - thumb_->getHeight() / 2 - std::clamp(fraction, 0.0f, 1.0f) * (length_ - thumb_->getHeight())};
}

// A spring still running would pull the thumb away from the new place, so it is stopped first.
void ScrollBar::setFraction(float fraction) {
    thumb_->stopAllActions();
    thumb_->setPosition(thumbAt(fraction));
}

void ScrollBar::springTo(float fraction, float seconds) {
    thumb_->stopAllActions();
    thumb_->runAction(act::easeExponentialIn(act::moveTo(seconds, thumbAt(fraction))));
}
