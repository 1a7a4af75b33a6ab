#pragma once

#include "engine/lua/Signature.h"

/// Declares classes and functions to scripts, one line each. Dispatch.h has the rules of a call, and Convert.h the
/// types that can cross.
///
///     lua::Class<Crate, Sprite> bind(L, "props", "Crate");
///     bind.constructor<int, bool>(true);     // props.Crate:new(3)
///     BIND(Crate, create);                   // members and statics alike
///     BIND(Crate, shake, 0.3f);              // trailing defaults
///     BIND_PROPERTY(Crate, Weight);          // getWeight and setWeight
///     BIND(Crate, stackOn).refuseNil();
///     BIND_WITHOUT_RESULT(Crate, unpack);    // scripts get nothing back
///     BIND_OVERLOAD(Crate, open, (int));     // one of several C++ overloads; a repeated name is a Lua overload
///     bind.method("isHeavy", [](Crate& crate) { return crate.getWeight() > 10; });
namespace engine::lua {

/// A table of functions in a module.
class Table {
public:
    /// The names must outlive this object.
    Table(lua_State* L, const char* module, const char* name) : state_(L), module_(module), name_(name) {}

    /// Called with a dot.
    template <class F, class... Defaults>
    Overload& function(const char* name, F function, const Defaults&... defaults) {
        const auto target = detail::asPointer(function);
        return add<decltype(detail::functionInvoker<1>(target))>(name, Receiver::kNone, target, defaults...);
    }

protected:
    template <class Invoker, class Target, class... Defaults>
    Overload& add(const char* name, Receiver receiver, Target target, const Defaults&... defaults) {
        static_assert(sizeof target <= sizeof(Overload::target));
        if constexpr (sizeof...(Defaults) > 0) Invoker::pushDefaults(state_, defaults...);
        Overload& overload =
            publish(name, receiver, Invoker::kAcceptors, Invoker::kVariadic, Invoker::invoke, sizeof...(Defaults));
        std::memcpy(overload.target.data(), &target, sizeof target);
        return overload;
    }

private:
    Overload& publish(const char* name, Receiver receiver, std::span<const Acceptor> parameters, bool variadic,
                      int (*invoke)(lua_State*, const Overload&), int defaultCount) {
        return addOverload(state_, module_, name_, name, {receiver, parameters, variadic, invoke}, defaultCount);
    }

    lua_State* state_;
    const char* module_;
    const char* name_;
};

/// A new object of a plain class, which its script value owns.
template <class T>
struct Owned {
    T* object;
};

template <class T>
struct Convert<Owned<T>> {
    static void push(lua_State* L, Owned<T> owned) {
        pushPlain(L, owned.object, typeid(T), [](void* object) { delete static_cast<T*>(object); });
    }
};

/// Declares T to scripts, as derived from Base, and binds its functions.
template <class T, class Base = void>
class Class : public Table {
public:
    Class(lua_State* L, const char* module, const char* name) : Table(L, module, name) {
        static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>);
        ScriptType type{name, &typeid(T)};
        if constexpr (std::is_base_of_v<Ref, T>) {
            type.includes = [](const Ref* object) { return dynamic_cast<const T*>(object) != nullptr; };
        }
        declareType(L, module, type, std::is_void_v<Base> ? nullptr : &typeid(Base));
    }

    /// A member function, or a lambda without captures whose first parameter is a `T&`.
    template <class F, class... Defaults>
    Overload& method(const char* name, F function, const Defaults&... defaults) {
        const auto target = detail::asPointer(function);
        return add<decltype(detail::methodInvoker<T>(target))>(name, Receiver::kObject, target, defaults...);
    }

    /// A function or lambda that scripts call on the class table, with a colon.
    template <class F, class... Defaults>
    Overload& staticMethod(const char* name, F function, const Defaults&... defaults) {
        const auto target = detail::asPointer(function);
        return add<decltype(detail::functionInvoker<2>(target))>(name, Receiver::kClassTable, target, defaults...);
    }

    /// Whichever of the two the pointer is.
    template <class F, class... Defaults>
    Overload& member(const char* name, F function, const Defaults&... defaults) {
        if constexpr (std::is_member_pointer_v<F>) {
            return method(name, function, defaults...);
        } else {
            return staticMethod(name, function, defaults...);
        }
    }

    /// "new": runs the constructor and no `init`. A Ref is autoreleased; any other object dies with its value.
    template <class... Parameters, class... Defaults>
    Overload& constructor(const Defaults&... defaults) {
        return staticMethod("new", &build<Parameters...>, defaults...);
    }

private:
    template <class... Parameters>
    static auto build(Parameters... arguments) {
        if constexpr (std::is_base_of_v<Ref, T>) {
            return construct<T>(arguments...);
        } else {
            return Owned<T>{new T(arguments...)};
        }
    }
};

/// A member function whose result scripts are not given: `&WithoutResult<&Crate::open>::call`.
template <auto Method>
struct WithoutResult;

template <class R, class C, class... P, R (C::*Method)(P...)>
struct WithoutResult<Method> {
    static void call(C& self, P... arguments) { (self.*Method)(static_cast<P&&>(arguments)...); }
};

/// Picks one of several C++ overloads by its parameters: `Pick<void(int)>::from(&Crate::open)`.
template <class Parameters>
struct Pick;

template <class... P>
struct Pick<void(P...)> {
    template <class R, class C>
    static constexpr auto from(R (C::*target)(P...)) {
        return target;
    }
    template <class R, class C>
    static constexpr auto from(R (C::*target)(P...) const) {
        return target;
    }
    template <class R>
    static constexpr auto from(R (*target)(P...)) {
        return target;
    }
};

}  // namespace engine::lua

// The macros add to the `lua::Class` in scope that is named `bind`. Trailing arguments are defaults.

#define BIND(Type, name, ...) bind.member(#name, &Type::name __VA_OPT__(, ) __VA_ARGS__)

#define BIND_OVERLOAD(Type, name, Parameters, ...) \
    bind.member(#name, ::engine::lua::Pick<void Parameters>::from(&Type::name) __VA_OPT__(, ) __VA_ARGS__)

#define BIND_WITHOUT_RESULT(Type, name, ...) \
    bind.method(#name, &::engine::lua::WithoutResult<&Type::name>::call __VA_OPT__(, ) __VA_ARGS__)

#define BIND_PROPERTY(Type, Name) \
    BIND(Type, get##Name);        \
    BIND(Type, set##Name)

/// For a member without parameters to which scripts pass one argument, such as a timer's elapsed time.
#define BIND_IGNORING(Type, name, Parameter, ...) \
    bind.method(#name, [](Type& self, Parameter) { return self.name(); } __VA_OPT__(, ) __VA_ARGS__)

/// For a touch handler, to which scripts pass the touch and an event that it has no use for.
#define BIND_TOUCH(Type, name) \
    bind.method(#name, [](Type& self, ::engine::Touch& touch, ::engine::Event*) { return self.name(&touch); })
