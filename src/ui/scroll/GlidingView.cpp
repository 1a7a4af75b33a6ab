/*
 * Moves a content layer along one axis inside a clipped window. A touch that begins in the view
 * drags the content, and each move leaves its step in `velocity_`. The release either springs the
 * content back from beyond an end or schedules `glide`, which spends that velocity until an end is
 * reached.
 */
#include "ui/scroll/GlidingView.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "ui/Build.h"
#include "ui/scroll/ClippedLayer.h"

namespace {
constexpr float kSpeedLostPerFrame = 0.5f;
constexpr float kSpringSeconds = 0.1f;
}  // namespace

bool GlidingView::init(Size viewSize) {
    viewSize_ = viewSize;
    setContentSize(viewSize);
    listenToTouches({
        .began = [this](Touch* touch) { return onTouchBegan(touch); },
        .moved = {this, &GlidingView::onTouchMoved},
        .ended = {this, &GlidingView::onTouchEnded},
    });
    return true;
}

Node* GlidingView::contentLayer(float initialOffset) {
    if (!content_) {
        ClippedLayer* window = ui::add(this, ClippedLayer::create());
        window->setContentSize(viewSize_);
        content_ = ui::add(window, Layer::create(), positionAt(initialOffset));
    }
    return content_;
}

bool GlidingView::onTouchBegan(Touch* touch) {
    // Requiring content here is what lets the later touch methods use `content_` without a check.
    held_ = scrollable_ && content_ && Rect({}, viewSize_).contains(convertToNodeSpace(touch->getLocation()));
    return held_;
}

void GlidingView::onTouchMoved(Touch* touch) {
    const float offset = along(content_->getPosition());
    // Beyond an end both the step and the kept velocity are halved: a finger movement of 8 gives
    // 4.
    velocity_ = range_.follow(along(touch->getDelta()), offset);
    content_->setPosition(positionAt(offset + velocity_));
    onDragged(offset);
}

void GlidingView::onTouchEnded() {
    held_ = false;
    if (const auto end = range_.springTarget(along(content_->getPosition()))) {
        content_->runAction(act::moveTo(kSpringSeconds, positionAt(*end)));
    } else {
        schedule(&GlidingView::glide);
    }
}

void GlidingView::glide() {
    // A glide that a new drag caught waits for its release, so that the content stays under the finger.
    if (held_) return;
    const float offset = along(content_->getPosition());
    const float speed = std::abs(velocity_);
    for (const float end : {range_.low, range_.high}) {
        // An end within one step is taken exactly: at a speed of 3, content 2 away from it lands
        // there.
        if (std::abs(offset - end) > speed) continue;
        content_->setPosition(positionAt(end));
        unschedule(&GlidingView::glide);
        onLanded(end);
        return;
    }
    // Speed falls from 3 to 2.5, then 2; below 0.5 it becomes 0, since another subtraction would
    // reverse the direction.
    velocity_ = speed < kSpeedLostPerFrame ? 0 : velocity_ - std::copysign(kSpeedLostPerFrame, velocity_);
    content_->setPosition(positionAt(offset + velocity_));
}
