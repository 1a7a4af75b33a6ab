#include "engine/events/Listener.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

void Listener::remove() {
    EventDispatcher::getInstance()->removeListener(this);
}

bool Listener::canHear() const {
    return registered_ && (!owned_ || owner_) && (!followsNode_ || node_->isNodeActive());
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void Subscription::reset() {
    if (listener_) listener_->remove();
    listener_.reset();
}

Subscription subscribe(std::string_view name, EventCallback callback, int priority) {
    return EventDispatcher::getInstance()->addFixedListener(name, std::move(callback), priority);
}

}  // namespace engine
