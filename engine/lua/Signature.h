#pragma once

#include <cstring>
#include <tuple>
#include <utility>

#include "engine/lua/Convert.h"
#include "engine/lua/Dispatch.h"

/// The templates behind Binding.h. They are instantiated once for each signature, not for each function.
namespace engine::lua::detail {

template <class Parameter>
using ConvertOf = Convert<std::remove_cvref_t<Parameter>>;

/// Lets a temporary be passed to a non-const reference parameter, which then works on a copy.
template <class T>
T& asLvalue(T&& value) {
    return value;
}

template <class T>
inline constexpr bool kIsRest = false;
template <class T>
inline constexpr bool kIsRest<Rest<T>> = true;

template <class... Parameters>
struct ParameterList {
    static constexpr size_t kCount = sizeof...(Parameters);
    static constexpr bool kVariadic = (kIsRest<std::remove_cvref_t<Parameters>> || ...);
    static constexpr std::array<Acceptor, kCount> kAcceptors{ConvertOf<Parameters>::accepts...};

    /// Pushes the defaults of the last parameters, as the types that those have.
    template <class... Defaults>
    static void pushDefaults([[maybe_unused]] lua_State* L, const Defaults&... defaults) {
        static_assert(sizeof...(Defaults) <= kCount, "more defaults than parameters");
        [&]<size_t... I>(std::index_sequence<I...>) {
            using Types = std::tuple<std::remove_cvref_t<Parameters>...>;
            (pushDefault<std::tuple_element_t<kCount - sizeof...(Defaults) + I, Types>>(L, defaults), ...);
        }
        (std::index_sequence_for<Defaults...>{});
    }

    template <class T, class Default>
    static void pushDefault(lua_State* L, const Default& value) {
        if constexpr (std::is_null_pointer_v<Default>) {
            lua_pushnil(L);
        } else {
            lua::push(L, static_cast<T>(value));
        }
    }
};

/// Calls a function pointer or member pointer of type Target; Self is void when it takes no object.
template <class Target, class Self, int kFirst, class Result, class Indices, class... Parameters>
struct Invoker;

template <class Target, class Self, int kFirst, class Result, size_t... I, class... Parameters>
struct Invoker<Target, Self, kFirst, Result, std::index_sequence<I...>, Parameters...> : ParameterList<Parameters...> {
    static int invoke(lua_State* L, const Overload& overload) {
        Self* self = nullptr;
        if constexpr (!std::is_void_v<Self>) {
            self = toInstance<Self>(L, 1);
            if (!self) return Overload::kRefused;
        }
        Target target;
        std::memcpy(&target, overload.target.data(), sizeof target);

        // One expression each, since the result may point into an argument.
        if constexpr (std::is_void_v<Result>) {
            call(target, self, asLvalue(ConvertOf<Parameters>::read(L, kFirst + I))...);
            return 0;
        } else {
            lua::push(L, call(target, self, asLvalue(ConvertOf<Parameters>::read(L, kFirst + I))...));
            return 1;
        }
    }

    static Result call(Target target, [[maybe_unused]] Self* self, std::remove_reference_t<Parameters>&... arguments) {
        if constexpr (std::is_void_v<Self>) {
            return target(static_cast<Parameters&&>(arguments)...);
        } else if constexpr (std::is_member_pointer_v<Target>) {
            return (self->*target)(static_cast<Parameters&&>(arguments)...);
        } else {
            return target(*self, static_cast<Parameters&&>(arguments)...);
        }
    }
};

template <class Target, class Self, int kFirst, class Result, class... Parameters>
using InvokerFor = Invoker<Target, Self, kFirst, Result, std::index_sequence_for<Parameters...>, Parameters...>;

// These are only named in decltype, to pick the invoker for a target.
template <class Self, class R, class C, class... P>
auto methodInvoker(R (C::*target)(P...)) -> InvokerFor<decltype(target), Self, 2, R, P...>;
template <class Self, class R, class C, class... P>
auto methodInvoker(R (C::*target)(P...) const) -> InvokerFor<decltype(target), Self, 2, R, P...>;
template <class Self, class R, class C, class... P>
auto methodInvoker(R (*target)(C&, P...)) -> InvokerFor<decltype(target), Self, 2, R, P...>;
template <int kFirst, class R, class... P>
auto functionInvoker(R (*target)(P...)) -> InvokerFor<decltype(target), void, kFirst, R, P...>;

/// A lambda without captures as a function pointer; anything else as it is.
template <class F>
constexpr auto asPointer(F function) {
    if constexpr (std::is_class_v<F>) {
        return +function;
    } else {
        return function;
    }
}

}  // namespace engine::lua::detail
