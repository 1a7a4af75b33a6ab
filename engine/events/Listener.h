#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"

namespace engine {

class Node;

/// The handle of one registration with the dispatcher, which owns it. Keep it in a `WeakPtr`, a `RefPtr` or a
/// `Subscription`.
class Listener : public Ref {
public:
    /// Ends the registration. Harmless when repeated, and safe during a dispatch.
    void remove();
    bool isRegistered() const { return registered_; }

    void setSwallowsTouches(bool swallows) { touches_.swallows = swallows; }

private:
    friend class EventDispatcher;

    bool canHear() const;

    std::string name_;  // Empty for a touch listener.
    EventCallback callback_;
    TouchHandlers touches_;
    Node* node_ = nullptr;  // The node that the listener dies with.
    WeakPtr<Ref> owner_;
    int priority_ = 0;
    bool owned_ = false;
    bool followsNode_ = false;
    bool registered_ = true;
};

/// Removes a listener when it is destroyed, reset or assigned to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Listener* listener) : listener_(listener) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();

private:
    WeakPtr<Listener> listener_;
};

/// Listens with a fixed priority, on stage or off, for as long as the result is kept. Lower priorities hear first;
/// node-bound listeners come after the negative ones.
Subscription subscribe(std::string_view name, EventCallback callback, int priority = 1);

}  // namespace engine
