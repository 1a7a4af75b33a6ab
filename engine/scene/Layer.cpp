/*
 * Makes a window-sized node whose touches reach overridable handlers through one listener, held
 * weakly and made anew each time touches are enabled.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(anchor::kCenter);
    Node::setContentSize(winSize());
}

void Layer::setTouchEnabled(bool enabled) {
    // Enabling twice would lose track of the first listener, which could then not be removed here.
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        touchListener_->remove();
        return;
    }
    touchListener_ = listenToTouches({
        .began = [this](Touch* touch) { return onTouchBegan(touch); },
        .moved = {this, &Layer::onTouchMoved},
        .ended = {this, &Layer::onTouchEnded},
        .cancelled = {this, &Layer::onTouchCancelled},
        .swallows = swallowsTouches_,
    });
}

void Layer::setSwallowsTouches(bool swallows) {
    // Kept as well for the listener that the next enabling makes.
    swallowsTouches_ = swallows;
    if (touchListener_) touchListener_->setSwallowsTouches(swallows);
}

bool Layer::onTouchBegan(Touch*) {
    return true;
}

void Layer::onTouchMoved(Touch*) {}

void Layer::onTouchEnded(Touch*) {}

void Layer::onTouchCancelled(Touch*) {}

}  // namespace engine
