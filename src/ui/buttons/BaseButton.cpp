#include "ui/buttons/BaseButton.h"

#include "ui/scroll/ClippedLayer.h"

void BaseButton::setHandler(Handler handler, Ref* data) {
    if (handler) handler_.rebind(std::move(handler), data);
}

bool BaseButton::isInside(Touch* touch) const {
    if (!Rect({}, buttonSize_).contains(convertToNodeSpace(touch->getLocation()))) return false;
    // A button of a list cell that has scrolled out of the list's window is not there to be tapped.
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* window = dynamic_cast<const ClippedLayer*>(ancestor);
        const Size size = window ? window->getContentSize() : Size{};
        if (size.width > 0 && size.height > 0 &&
            !Rect({}, size).contains(window->convertToNodeSpace(touch->getLocation()))) {
            return false;
        }
    }
    return true;
}
