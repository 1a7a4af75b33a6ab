#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

/// What an event carries: nothing, an object, an integer, a flag or a text.
class Payload {
public:
    enum class Kind { kNone, kObject, kInteger, kFlag, kText };

    Payload() = default;
    Payload(std::nullptr_t) {}
    template <class T>
    Payload(T* object) {
        if (object) value_.emplace<RefPtr<Ref>>(object);
    }
    template <class T>
    Payload(const RefPtr<T>& object) : Payload(object.get()) {}
    Payload(int integer) : value_(std::in_place_type<int>, integer) {}
    Payload(bool flag) : value_(std::in_place_type<bool>, flag) {}
    Payload(std::string text) : value_(std::in_place_type<std::string>, std::move(text)) {}
    Payload(const char* text) : Payload(std::string(text)) {}

private:
    friend class Event;

    std::variant<std::monostate, RefPtr<Ref>, int, bool, std::string> value_;
};

/// A named custom event. Asking for a payload of another kind gives null, the fallback or empty text.
class Event : public Ref {
public:
    Event(std::string_view name, Payload payload);

    const std::string& getName() const { return name_; }
    Payload::Kind getKind() const;

    template <class T = Ref>
    T* getObject() const {
        return dynamic_cast<T*>(object());
    }
    int getInteger(int fallback = 0) const;
    bool getFlag(bool fallback = false) const;
    std::string getText() const;

private:
    Ref* object() const;

    std::string name_;
    Payload payload_;
};

using EventCallback = Callback<Event*>;

/// Tells every listener of `name` before it returns. Listeners may dispatch in turn.
void dispatch(std::string_view name, Payload payload = {});

}  // namespace engine
