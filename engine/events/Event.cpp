/*
 * Reads an event's payload back by kind, and forwards the free dispatch function to the one
 * EventDispatcher.
 */
#include "engine/events/Event.h"

#include "engine/events/EventDispatcher.h"

namespace engine {

Event::Event(std::string_view name, Payload payload) : name_(name), payload_(std::move(payload)) {}

Payload::Kind Event::getKind() const {
    // Relies on Kind listing its values in the order of the variant's alternatives: an int sits at
    // index 2, which is kInteger. Change both together.
    return static_cast<Payload::Kind>(payload_.value_.index());
}

Ref* Event::object() const {
    const auto* object = std::get_if<RefPtr<Ref>>(&payload_.value_);
    return object ? object->get() : nullptr;
}

// Kinds are not converted: a payload of true gives the fallback here, not 1.
int Event::getInteger(int fallback) const {
    const int* integer = std::get_if<int>(&payload_.value_);
    return integer ? *integer : fallback;
}

bool Event::getFlag(bool fallback) const {
    const bool* flag = std::get_if<bool>(&payload_.value_);
    return flag ? *flag : fallback;
}

std::string Event::getText() const {
    const auto* text = std::get_if<std::string>(&payload_.value_);
    return text ? *text : std::string();
}

void dispatch(std::string_view name, Payload payload) {
    EventDispatcher::getInstance()->dispatch(name, std::move(payload));
}

}  // namespace engine
