#include "ui/buttons/BaseButton.h"

void BaseButton::setHandler(Handler handler, Ref* data) {
    if (handler) handler_.rebind(std::move(handler), data);
}

bool BaseButton::isInside(Touch* touch) const {
    return Rect({}, buttonSize_).contains(convertToNodeSpace(touch->getLocation()));
}
