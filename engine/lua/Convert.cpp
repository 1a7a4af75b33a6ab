#include "engine/lua/Convert.h"

#include <algorithm>

namespace engine::lua {
namespace {

/// Reads past any metatable, which could raise an error.
double field(lua_State* L, int table, const char* name, double fallback) {
    lua_pushstring(L, name);
    lua_rawget(L, table);
    const double value = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : fallback;
    lua_pop(L, 1);
    return std::isnan(value) ? fallback : value;
}

int channelField(lua_State* L, int table, const char* name, double fallback = 0) {
    return static_cast<int>(std::clamp(field(L, table, name, fallback), 0.0, 255.0));
}

}  // namespace

int64_t toInteger(lua_State* L, int index) {
    constexpr double kLimit = 9.2e18;
    const double value = lua_tonumber(L, index);
    return std::isnan(value) ? 0 : static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

float numberField(lua_State* L, int table, const char* name) {
    return static_cast<float>(field(L, table, name, 0));
}

void pushRecord(lua_State* L, std::initializer_list<std::pair<const char*, double>> fields) {
    lua_createtable(L, 0, static_cast<int>(fields.size()));
    for (const auto& [name, value] : fields) {
        lua_pushnumber(L, value);
        lua_setfield(L, -2, name);
    }
}

bool detail::isNumber(lua_State* L, int index) {
    return lua_isnumber(L, index) != 0;
}

bool detail::isTable(lua_State* L, int index) {
    return lua_istable(L, index);
}

bool detail::isListOf(lua_State* L, int index, bool (*accepts)(lua_State*, int)) {
    if (!lua_istable(L, index)) return false;
    bool accepted = true;
    for (int i = 1, count = static_cast<int>(lua_objlen(L, index)); accepted && i <= count; ++i) {
        lua_rawgeti(L, index, i);
        accepted = !lua_isnil(L, -1) && accepts(L, lua_gettop(L));
        lua_pop(L, 1);
    }
    return accepted;
}

bool detail::TextKind::accepts(lua_State* L, int index) {
    return lua_isstring(L, index) || lua_isnil(L, index);
}

std::string_view detail::TextKind::read(lua_State* L, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return text ? std::string_view(text, length) : "";
}

void detail::TextKind::push(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

Point Convert<Point>::read(lua_State* L, int index) {
    return {numberField(L, index, "x"), numberField(L, index, "y")};
}

void Convert<Point>::push(lua_State* L, Point point) {
    pushRecord(L, {{"x", point.x}, {"y", point.y}});
}

Size Convert<Size>::read(lua_State* L, int index) {
    return {numberField(L, index, "width"), numberField(L, index, "height")};
}

void Convert<Size>::push(lua_State* L, Size size) {
    pushRecord(L, {{"width", size.width}, {"height", size.height}});
}

Rect Convert<Rect>::read(lua_State* L, int index) {
    return {Convert<Point>::read(L, index), Convert<Size>::read(L, index)};
}

void Convert<Rect>::push(lua_State* L, const Rect& rect) {
    pushRecord(L, {{"x", rect.minX()}, {"y", rect.minY()}, {"width", rect.size.width}, {"height", rect.size.height}});
}

Color Convert<Color>::read(lua_State* L, int index) {
    return {channelField(L, index, "r"), channelField(L, index, "g"), channelField(L, index, "b"),
            channelField(L, index, "a", 255)};
}

void Convert<Color>::push(lua_State* L, Color color) {
    pushRecord(L, {{"r", color.r}, {"g", color.g}, {"b", color.b}});
}

}  // namespace engine::lua
