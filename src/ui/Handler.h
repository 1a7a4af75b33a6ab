#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "core/EngineTypes.h"

/// What a widget calls: `{this, &Shop::onBuy}`, `{this, &Shop::onBuy, item}` or a lambda.
/// The function takes nothing, or a pointer to any object type; it is given its data if it has some, and else the
/// sender (null when that is of another type). A member of an object that has died is not called.
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class F, class = decltype(&F::operator()), class = std::enable_if_t<!std::is_same_v<F, Handler>>>
    Handler(F function) : call_(adapt(std::function{std::move(function)})) {}

    template <class T, class Member, class = std::enable_if_t<std::is_member_function_pointer_v<Member>>>
    Handler(T* target, Member member, Ref* data = nullptr) {
        if (!target || !member) return;
        call_ = adaptMember(target, member);
        identity_.resize(sizeof(T*) + sizeof member);
        std::memcpy(identity_.data(), &target, sizeof(T*));
        std::memcpy(identity_.data() + sizeof(T*), &member, sizeof member);
        if constexpr (std::is_base_of_v<Ref, T>) {
            target_ = target;
            hasTarget_ = true;
        }
        setData(data);
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    /// The call may replace or destroy this handler.
    void operator()(Ref* sender = nullptr) const;

    /// Null keeps the data that is there. A node is not held, as it may well own the widget; other objects are.
    void setData(Ref* data);
    /// Takes over another function. The same member of the same target changes nothing, not even the data, and a
    /// replacement without data keeps the earlier data.
    void rebind(Handler replacement, Ref* data = nullptr);
    /// Keeps the target alive until `releaseTarget`.
    void holdTarget() { heldTarget_ = target_.get(); }
    void releaseTarget() { heldTarget_ = nullptr; }

private:
    using Call = std::function<void(Ref*)>;

    template <class R>
    static Call adapt(std::function<R()> function) {
        if (!function) return nullptr;
        return [function = std::move(function)](Ref*) { function(); };
    }
    template <class R, class Arg>
    static Call adapt(std::function<R(Arg*)> function) {
        if (!function) return nullptr;
        return [function = std::move(function)](Ref* argument) { function(dynamic_cast<Arg*>(argument)); };
    }
    template <class T, class R, class Class>
    static Call adaptMember(T* target, R (Class::*member)()) {
        return [target, member](Ref*) { (target->*member)(); };
    }
    template <class T, class R, class Class>
    static Call adaptMember(T* target, R (Class::*member)() const) {
        return [target, member](Ref*) { (target->*member)(); };
    }
    template <class T, class R, class Class, class Arg>
    static Call adaptMember(T* target, R (Class::*member)(Arg*)) {
        return [target, member](Ref* argument) { (target->*member)(dynamic_cast<Arg*>(argument)); };
    }

    Call call_;
    std::string identity_;  // The bytes of the target and the member; empty for a lambda.
    WeakPtr<Ref> target_;
    RefPtr<Ref> heldTarget_;
    WeakPtr<Ref> data_;
    RefPtr<Ref> heldData_;
    bool hasTarget_ = false;
};
