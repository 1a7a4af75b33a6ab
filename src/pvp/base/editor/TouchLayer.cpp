/*
 * Tests each new touch in the layer's own coordinates and claims one inside rect even when no
 * handler is set.
 */
#include "pvp/base/editor/TouchLayer.h"

TouchLayer* TouchLayer::create() {
    return make<TouchLayer>();
}

bool TouchLayer::init() {
    setTouchEnabled(true);
    return true;
}

bool TouchLayer::onTouchBegan(Touch* touch) {
    if (!rect.contains(convertToNodeSpace(touch->getLocation()))) return false;
    if (handler) handler(argument ? argument.get() : touch);
    return true;
}
