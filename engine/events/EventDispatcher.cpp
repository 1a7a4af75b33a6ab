/*
 * Keeps listeners by event name and calls them in order for custom events and touches. Each
 * delivery works on a sorted copy from inDeliveryOrder and asks canHear again before each call, so
 * callbacks may add and remove listeners freely. A touch is offered to listeners when it begins;
 * those that claim it are stored under its id, and only they hear how it moves and ends. Removal
 * goes through removeListener, which keeps the lists by name and by node in step.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Touch listeners are filed as those of the event with no name.
constexpr std::string_view kTouchName;

/// Builds an object that only the result holds; the pool would keep it until the end of the frame.
template <class T, class... Args>
RefPtr<T> makeHeld(Args&&... args) {
    RefPtr<T> object = new T(std::forward<Args>(args)...);
    // A new object starts with one reference and the RefPtr adds a second; this drops the first,
    // so the count is 1.
    object->release();
    return object;
}

bool isOpenToTouches(const Node* node) {
    Director* director = Director::getInstance();
    // During a transition only nodes under the director's overlay get touches, so the loop climbs
    // to the root to compare it.
    if (!director->isInTransition()) return true;
    while (node->getParent()) node = node->getParent();
    return node == director->getOverlay();
}

}  // namespace

EventDispatcher* EventDispatcher::getInstance() {
    // Never destroyed: nodes held by other singletons remove their listeners as the process exits.
    static auto* instance = new EventDispatcher;
    return instance;
}

Listener* EventDispatcher::add(std::string_view name, Node* node, Ref* owner) {
    const RefPtr<Listener> listener = makeHeld<Listener>();
    listener->name_ = name;
    listener->node_ = node;
    listener->owner_ = owner;
    // A null owner_ can mean that there was no owner or that it has died; this flag tells the two
    // apart.
    listener->owned_ = owner != nullptr;
    if (node) node->listeners_.push_back(listener);
    listeners_[listener->name_].push_back(listener);
    return listener;
}

Listener* EventDispatcher::addNodeListener(std::string_view name, EventCallback callback, Node* node) {
    if (!node) return nullptr;
    Listener* listener = add(name, node, node);
    listener->callback_ = std::move(callback);
    listener->followsNode_ = true;
    return listener;
}

Listener* EventDispatcher::addFixedListener(std::string_view name, EventCallback callback, int priority, Ref* owner) {
    // An owner that is a node also gets the listener in its own list, where removeListenersOf
    // finds it. Any other owner, or none, gives null here.
    Listener* listener = add(name, dynamic_cast<Node*>(owner), owner);
    listener->callback_ = std::move(callback);
    listener->priority_ = priority;
    return listener;
}

Listener* EventDispatcher::addTouchListener(TouchHandlers handlers, Node* node) {
    Listener* listener = addNodeListener(kTouchName, {}, node);
    if (listener) listener->touches_ = std::move(handlers);
    return listener;
}

void EventDispatcher::removeListener(Listener* listener) {
    // The exchange makes a second removal of the same listener do nothing.
    if (!listener || !std::exchange(listener->registered_, false)) return;
    // Held until the lists are in order: destroying its callback can release nodes with listeners of their own.
    const RefPtr<Listener> held = listener;
    if (Node* node = std::exchange(listener->node_, nullptr)) std::erase(node->listeners_, listener);
    std::erase_if(listeners_[listener->name_], [&](Listener* other) { return other == listener; });
}

void EventDispatcher::removeListenersOf(Node* node) {
    while (node && !node->listeners_.empty()) removeListener(node->listeners_.back());
}

void EventDispatcher::removeListenersOf(Node* node, std::string_view name) {
    if (!node) return;
    // Loops over a copy, since removeListener erases from the node's list.
    for (Listener* listener : Listeners(node->listeners_.begin(), node->listeners_.end())) {
        if (listener->name_ == name) removeListener(listener);
    }
}

void EventDispatcher::removeListenersNamed(std::string_view name) {
    const auto found = listeners_.find(name);
    // Touch listeners share the map with custom events, but cannot be removed by name.
    if (name == kTouchName || found == listeners_.end()) return;
    for (Listener* listener : Listeners(found->second)) removeListener(listener);
}

EventDispatcher::Listeners EventDispatcher::inDeliveryOrder(std::string_view name) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) return {};

    // A copy, so that listeners added or removed by a callback do not disturb the loop that is
    // delivering.
    Listeners ordered = found->second;
    for (Listener* listener : ordered) {
        if (listener->owned_ && !listener->owner_) removeListener(listener);
    }
    std::erase_if(ordered, [](const Listener* listener) { return !listener->canHear(); });
    // Lower priorities come first. Among equals, node-bound listeners precede fixed ones, and
    // front nodes precede those behind. Remaining ties keep the order of registration: fixed
    // listeners added with 1, -1, 1 run as second, first, third.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Listener* a, const Listener* b) {
        if (a->priority_ != b->priority_) return a->priority_ < b->priority_;
        if (a->followsNode_ != b->followsNode_) return a->followsNode_;
        return a->followsNode_ && a->node_->isInFrontOf(*b->node_);
    });
    return ordered;
}

void EventDispatcher::dispatch(std::string_view name, Payload payload) {
    const RefPtr<Event> event = makeHeld<Event>(name, std::move(payload));
    for (const Listener* listener : inDeliveryOrder(name)) {
        // An earlier callback in this loop may have changed whether this one can hear.
        if (!listener->canHear()) continue;
        const RefPtr<Ref> owner = listener->owner_.lock();
        listener->callback_(event);
    }
}

void EventDispatcher::touchBegan(Point location, int id) {
    // If the id is still in use, its old claimants are told of a cancel before the new touch
    // starts.
    finishTouch(id, &TouchHandlers::cancelled);

    Finger finger{makeHeld<Touch>(id, location), {}};
    for (Listener* listener : inDeliveryOrder(kTouchName)) {
        if (!listener->canHear() || !isOpenToTouches(listener->node_)) continue;
        const RefPtr<Ref> owner = listener->owner_.lock();
        const TouchHandlers& handlers = listener->touches_;
        // A listener without a began handler claims the touch; one whose handler returns false
        // declines it and hears no more of it.
        if (handlers.began && !handlers.began(finger.touch)) continue;
        finger.claimants.emplace_back(listener);
        if (handlers.swallows) break;
    }
    // Stored only after the began handlers have run, and even when nobody claimed it. Until then
    // touchMoved and touchEnded find nothing under this id.
    fingers_[id] = std::move(finger);
}

void EventDispatcher::touchMoved(Point location, int id) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    found->second.touch->moveTo(location);
    tellClaimants(found->second, &TouchHandlers::moved);
}

void EventDispatcher::touchEnded(Point location, int id) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    found->second.touch->moveTo(location);
    finishTouch(id, &TouchHandlers::ended);
}

// Starts from the first entry each time, because a handler may change the map; finishTouch takes
// the entry out, so the loop advances.
void EventDispatcher::cancelTouches() {
    while (!fingers_.empty()) finishTouch(fingers_.begin()->first, &TouchHandlers::cancelled);
}

void EventDispatcher::finishTouch(int id, TouchHandler handler) {
    // The entry leaves the map before any handler runs, so a handler that ends or cancels the same
    // touch does not notify the claimants twice. An unknown id does nothing.
    if (auto entry = fingers_.extract(id)) tellClaimants(std::move(entry.mapped()), handler);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives a handler that ends the touch
void EventDispatcher::tellClaimants(Finger finger, TouchHandler handler) {
    for (const Listener* listener : finger.claimants) {
        // A claimant that cannot hear now misses this call, be it a move, an end or a cancel, but
        // is not struck off.
        if (!listener->canHear() || !isOpenToTouches(listener->node_)) continue;
        const RefPtr<Ref> owner = listener->owner_.lock();
        (listener->touches_.*handler)(finger.touch);
    }
}

size_t EventDispatcher::getListenerCount() const {
    size_t count = 0;
    for (const auto& entry : listeners_) count += getListenerCount(entry.first);
    return count;
}

size_t EventDispatcher::getListenerCount(std::string_view name) const {
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) return 0;
    // Leaves out listeners whose owner has died but which inDeliveryOrder has not yet removed.
    return std::count_if(found->second.begin(), found->second.end(),
                         [](const Listener* listener) { return !listener->owned_ || listener->owner_; });
}

}  // namespace engine
