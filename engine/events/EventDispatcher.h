#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/Listener.h"

namespace engine {

/// Delivers custom events and touches. Most code needs only `dispatch`, `subscribe` and the `listen` calls of a node.
/// A listener added during a dispatch does not hear that event; one removed during it hears no more.
class EventDispatcher {
public:
    static EventDispatcher* getInstance();

    /// A node-bound listener: it hears only while the node is on stage and not paused, front nodes first.
    Listener* addNodeListener(std::string_view name, EventCallback callback, Node* node);
    /// A fixed-priority listener. With an owner it ends with the owner and keeps it alive while it runs.
    Listener* addFixedListener(std::string_view name, EventCallback callback, int priority = 1, Ref* owner = nullptr);
    Listener* addTouchListener(TouchHandlers handlers, Node* node);

    void removeListener(Listener* listener);
    /// Removes all the listeners that `node` owns, of every kind.
    void removeListenersOf(Node* node);
    /// Removes the node's listeners for one event.
    void removeListenersOf(Node* node, std::string_view name);
    /// Removes everybody's listeners for one event.
    void removeListenersNamed(std::string_view name);

    void dispatch(std::string_view name, Payload payload = {});

    /// Where the window's touches enter, in design points with the origin at the bottom left.
    void touchBegan(Point location, int id = 0);
    void touchMoved(Point location, int id = 0);
    void touchEnded(Point location, int id = 0);
    /// Cancels every touch in progress.
    void cancelTouches();

    /// Registered listeners, for leak checks.
    size_t getListenerCount() const;
    size_t getListenerCount(std::string_view name) const;

private:
    using Listeners = std::vector<RefPtr<Listener>>;
    using TouchHandler = Callback<Touch*> TouchHandlers::*;

    struct Finger {
        RefPtr<Touch> touch;
        Listeners claimants;
    };

    EventDispatcher() = default;

    Listener* add(std::string_view name, Node* node, Ref* owner);
    Listeners inDeliveryOrder(std::string_view name);
    void finishTouch(int id, TouchHandler handler);
    /// Takes a copy, because a handler may end the touch.
    static void tellClaimants(Finger finger, TouchHandler handler);

    std::map<std::string, Listeners, std::less<>> listeners_;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
