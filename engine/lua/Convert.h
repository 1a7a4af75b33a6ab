#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/lua/Api.h"
#include "engine/lua/Function.h"
#include "engine/lua/Objects.h"

namespace engine::lua {

/// How a C++ type crosses into and out of Lua. A parameter type needs `accepts` and `read`, which is only called on
/// an accepted value; a result type needs `push`. None of them raises a script error. Indices are positive.
template <class T>
struct Convert;

template <class T>
void push(lua_State* L, const T& value) {
    Convert<std::decay_t<const T>>::push(L, value);
}

/// Truncates toward zero. What is not a number reads as 0, and what is too large as the nearest limit.
int64_t toInteger(lua_State* L, int index);
/// A numeric field of a table; 0 when it is missing.
float numberField(lua_State* L, int table, const char* name);
/// Pushes a new table of numbers.
void pushRecord(lua_State* L, std::initializer_list<std::pair<const char*, double>> fields);

/// Makes a trailing parameter take all the remaining arguments, of which there must be one at least.
template <class T>
struct Rest : std::vector<T> {};

namespace detail {

bool isNumber(lua_State* L, int index);
bool isTable(lua_State* L, int index);
bool isListOf(lua_State* L, int index, bool (*accepts)(lua_State*, int));

struct NumberKind {
    static constexpr auto accepts = isNumber;
};

struct TableKind {
    static constexpr auto accepts = isTable;
};

/// A number is taken as its text, and nil as the empty text.
struct TextKind {
    static bool accepts(lua_State* L, int index);
    static std::string_view read(lua_State* L, int index);
    static void push(lua_State* L, std::string_view text);
};

/// Counts as an argument whatever it is, and arrives empty.
template <class T>
struct IgnoredKind {
    static bool accepts(lua_State* /*L*/, int /*index*/) { return true; }
    static T read(lua_State* /*L*/, int /*index*/) { return {}; }
};

template <class T>
T* toInstance(lua_State* L, int index) {
    if constexpr (std::is_base_of_v<Ref, T>) {
        return dynamic_cast<T*>(toObject(L, index));
    } else {
        return static_cast<T*>(toPlain(L, index, typeid(T)));
    }
}

}  // namespace detail

/// A text that reads as a number is taken for a 32-bit integer, but not for a wider one.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct Convert<T> {
    static bool accepts(lua_State* L, int index) {
        return sizeof(T) <= sizeof(int32_t) ? detail::isNumber(L, index) : lua_type(L, index) == LUA_TNUMBER;
    }
    static T read(lua_State* L, int index) { return static_cast<T>(toInteger(L, index)); }
    static void push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
};

/// Nor for a number with a fraction.
template <std::floating_point T>
struct Convert<T> {
    static bool accepts(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
    static T read(lua_State* L, int index) { return static_cast<T>(lua_tonumber(L, index)); }
    static void push(lua_State* L, T value) { lua_pushnumber(L, value); }
};

template <>
struct Convert<bool> {
    static bool accepts(lua_State* L, int index) { return lua_isboolean(L, index) || lua_isnil(L, index); }
    static bool read(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }
    static void push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

template <>
struct Convert<std::string_view> : detail::TextKind {};

template <>
struct Convert<std::string> : detail::TextKind {
    static std::string read(lua_State* L, int index) { return std::string(TextKind::read(L, index)); }
};

template <>
struct Convert<const char*> : detail::TextKind {
    static const char* read(lua_State* L, int index) { return TextKind::read(L, index).data(); }
    static void push(lua_State* L, const char* text) { lua_pushstring(L, text); }
};

template <>
struct Convert<Point> : detail::TableKind {
    static Point read(lua_State* L, int index);
    static void push(lua_State* L, Point point);
};

template <>
struct Convert<Size> : detail::TableKind {
    static Size read(lua_State* L, int index);
    static void push(lua_State* L, Size size);
};

template <>
struct Convert<Rect> : detail::TableKind {
    static Rect read(lua_State* L, int index);
    static void push(lua_State* L, const Rect& rect);
};

/// Opaque unless the table has an "a".
template <>
struct Convert<Color> : detail::TableKind {
    static Color read(lua_State* L, int index);
    static void push(lua_State* L, Color color);
};

/// An object or nil. A dead object is neither.
template <class T>
requires std::is_class_v<T>
struct Convert<T*> {
    using Object = std::remove_const_t<T>;

    static bool accepts(lua_State* L, int index) { return lua_isnil(L, index) || read(L, index); }
    static T* read(lua_State* L, int index) { return detail::toInstance<Object>(L, index); }
    static void push(lua_State* L, T* object) {
        if constexpr (std::is_base_of_v<Ref, T>) {
            pushObject(L, const_cast<Object*>(object));
        } else {
            pushPlain(L, const_cast<Object*>(object), typeid(T));
        }
    }
};

/// A parameter `T&` is an object and never nil.
template <std::derived_from<Ref> T>
struct Convert<T> {
    static bool accepts(lua_State* L, int index) { return detail::toInstance<T>(L, index) != nullptr; }
    static T& read(lua_State* L, int index) { return *detail::toInstance<T>(L, index); }
    static void push(lua_State* L, const T& object) { Convert<const T*>::push(L, &object); }
};

template <class T>
struct Convert<RefPtr<T>> : Convert<T*> {
    static RefPtr<T> read(lua_State* L, int index) { return Convert<T*>::read(L, index); }
};

template <class T>
struct Convert<WeakPtr<T>> : Convert<T*> {};

template <class T>
struct Convert<std::optional<T>> {
    static void push(lua_State* L, const std::optional<T>& value) { value ? lua::push(L, *value) : lua_pushnil(L); }
};

template <class T>
struct Convert<std::vector<T>> {
    static bool accepts(lua_State* L, int index) { return detail::isListOf(L, index, Convert<T>::accepts); }

    static std::vector<T> read(lua_State* L, int index) {
        std::vector<T> list;
        for (int i = 1, count = static_cast<int>(lua_objlen(L, index)); i <= count; ++i) {
            lua_rawgeti(L, index, i);
            list.push_back(Convert<T>::read(L, lua_gettop(L)));
            lua_pop(L, 1);
        }
        return list;
    }

    static void push(lua_State* L, const std::vector<T>& list) {
        lua_createtable(L, static_cast<int>(list.size()), 0);
        int position = 0;
        for (const T& element : list) {
            lua::push(L, element);
            lua_rawseti(L, -2, ++position);
        }
    }
};

template <class T>
struct Convert<Rest<T>> {
    static bool accepts(lua_State* L, int index) {
        while (index <= lua_gettop(L) && Convert<T>::accepts(L, index)) ++index;
        return index > lua_gettop(L);
    }

    static Rest<T> read(lua_State* L, int index) {
        Rest<T> rest;
        for (; index <= lua_gettop(L); ++index) rest.push_back(Convert<T>::read(L, index));
        return rest;
    }
};

/// The way to take a real Lua function; other function objects arrive empty.
template <>
struct Convert<Function> {
    static bool accepts(lua_State* L, int index) { return lua_isfunction(L, index); }
    static Function read(lua_State* L, int index) { return {L, index}; }
};

template <class Signature>
struct Convert<std::function<Signature>> : detail::IgnoredKind<std::function<Signature>> {};

template <class Argument>
struct Convert<Callback<Argument>> : detail::IgnoredKind<Callback<Argument>> {};

}  // namespace engine::lua
