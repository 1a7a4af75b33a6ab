#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// A function of one argument that may also be given as a function of none: `[this] { ... }` serves as well as
/// `[this](Event* event) { ... }`. Calling an empty one does nothing.
template <class Arg>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F, std::enable_if_t<!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Arg>, int> = 0>
    Callback(F function) : function_(std::move(function)) {}

    template <class F, std::enable_if_t<!std::is_invocable_v<F&, Arg> && std::is_invocable_v<F&>, int> = 0>
    Callback(F function) {
        if constexpr (std::is_same_v<F, std::function<void()>>) {
            if (!function) return;
        }
        function_ = [function = std::move(function)](Arg) mutable { function(); };
    }

    /// Calls a member of `object`, which must outlive the callback: `{this, &Shop::onBuy}`.
    template <class Object, class Member, std::enable_if_t<std::is_member_function_pointer_v<Member>, int> = 0>
    Callback(Object* object, Member member)
        : function_([object, member]([[maybe_unused]] Arg argument) {
              if constexpr (std::is_invocable_v<Member, Object*, Arg>) {
                  (object->*member)(argument);
              } else {
                  (object->*member)();
              }
          }) {}

    void operator()(Arg argument) const {
        if (function_) function_(argument);
    }
    explicit operator bool() const { return static_cast<bool>(function_); }

private:
    std::function<void(Arg)> function_;
};

}  // namespace engine
