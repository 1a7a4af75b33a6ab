#pragma once

#include <type_traits>

#include "engine/base/Ref.h"

namespace engine::detail {

/// How a property of type T is handed in and out: small values by copy, objects by pointer, the rest by reference.
template <class T>
struct Passed {
    using Type = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;
};

template <class T>
struct Passed<RefPtr<T>> {
    using Type = T*;
};

}  // namespace engine::detail

/// Declares a protected member with an optional initial value, and its public getter. What follows is public.
#define READONLY_PROPERTY(T, Name, member, ...)           \
protected:                                                \
    T member{__VA_ARGS__};                                \
                                                          \
public:                                                   \
    ::engine::detail::Passed<T>::Type get##Name() const { \
        return member;                                    \
    }                                                     \
    static_assert(true)

/// The same with a setter: `PROPERTY(int, Gold, gold_, 0);` gives `getGold` and `setGold`.
/// The setter of a `RefPtr` property needs the pointed-to class to be complete.
#define PROPERTY(T, Name, member, ...)                        \
    READONLY_PROPERTY(T, Name, member, __VA_ARGS__);          \
    void set##Name(::engine::detail::Passed<T>::Type value) { \
        member = value;                                       \
    }                                                         \
    static_assert(true)
