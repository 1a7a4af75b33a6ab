/*
 * Runs a journey's Lua file and carries calls between Lua and C++ as JSON. A call of the global
 * `native` reaches callNative(), which turns the arguments into JSON, runs the function given to
 * the constructor and pushes its result back. Errors travel as return values or messages, not as
 * C++ exceptions through Lua's own frames.
 */
#include "tests/driver/runner/Script.h"

#include <lua.hpp>

namespace driver {

namespace {

constexpr int kMaxDepth = 32;

std::string toText(lua_State* lua, int index) {
    // On a copy, since reading a number as a text changes it, which would derail lua_next.
    lua_pushvalue(lua, index);
    size_t length = 0;
    const char* characters = lua_tolstring(lua, -1, &length);
    std::string text(characters ? characters : "", length);
    lua_pop(lua, 1);
    return text;
}

Json toJson(lua_State* lua, int index, int depth);

// Gathers all pairs under text keys, then decides: a table with as many keys as its length is a
// list. {10, 20} has keys "1" and "2" and length 2, so it becomes [10, 20]; with x = 3 added,
// there are 3 keys against a length of 2 and it stays an object. The depth limit also stops a
// table that contains itself. The index must be absolute, because lua_next moves the top of the
// stack.
Json tableToJson(lua_State* lua, int index, int depth) {
    if (depth > kMaxDepth || !lua_checkstack(lua, 4)) throw std::runtime_error("a table is nested too deeply");
    Json object = Json::object();
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        object[toText(lua, -2)] = toJson(lua, lua_gettop(lua), depth + 1);
    }
    if (object.size() != lua_objlen(lua, index)) return object;

    Json list = Json::array();
    for (size_t i = 1; i <= object.size(); ++i) list.push_back(std::move(object.at(std::to_string(i))));
    return list;
}

Json toJson(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: {
            // Just below 2^53, so a whole number under it converts exactly: 3.0 becomes the
            // integer 3, while 2.5 and infinity stay doubles.
            constexpr double kLargestWhole = 9e15;
            const double number = lua_tonumber(lua, index);
            const bool isWhole = std::floor(number) == number && std::abs(number) < kLargestWhole;
            return isWhole ? Json(static_cast<int64_t>(number)) : Json(number);
        }
        case LUA_TSTRING: return toText(lua, index);
        case LUA_TTABLE: return tableToJson(lua, index, depth);
        default: return nullptr;
    }
}

void push(lua_State* lua, const Json& value) {
    lua_checkstack(lua, 3);
    if (value.is_structured()) {
        lua_newtable(lua);
        int position = 0;
        for (auto item = value.begin(); item != value.end(); ++item) {
            // Lua lists count from 1. A null item is pushed as nil, which leaves its key absent
            // from the table.
            push(lua, value.is_array() ? Json(++position) : Json(item.key()));
            push(lua, *item);
            lua_rawset(lua, -3);
        }
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        lua_pushlstring(lua, text.data(), text.size());
    } else if (value.is_number()) {
        lua_pushnumber(lua, value.get<double>());
    } else if (value.is_boolean()) {
        lua_pushboolean(lua, value.get<bool>());
    } else {
        lua_pushnil(lua);
    }
}

}  // namespace

Script::Script(Native native) : native_(std::move(native)), lua_(luaL_newstate(), lua_close) {
    lua_State* lua = lua_.get();
    luaL_openlibs(lua);
    // Lua holds this bare pointer, so the script must stay at its address while the state lives.
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, callNative, 1);
    lua_setglobal(lua, "native");
    lua_pushlightuserdata(lua, nullptr);
    lua_setglobal(lua, "null");
}

// Gives success and the result, or failure and the reason: Lua raises the error, so that none unwinds through here.
int Script::callNative(lua_State* lua) {
    const auto* script = static_cast<Script*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        Json arguments = toJson(lua, 2, 0);
        if (arguments.empty()) arguments = Json::object();
        const Json result = script->native_(toText(lua, 1), arguments);
        lua_pushboolean(lua, true);
        push(lua, result);
    } catch (const std::exception& error) {
        lua_pushboolean(lua, false);
        lua_pushstring(lua, error.what());
    }
    return 2;
}

std::optional<std::string> Script::run(const std::filesystem::path& file, const std::string& argument) {
    lua_State* lua = lua_.get();
    if (luaL_loadfile(lua, file.c_str()) == 0) {
        push(lua, argument);
        if (lua_pcall(lua, 1, 0, 0) == 0) return std::nullopt;
    }
    // A failed load and a failed run both leave their message on top of the stack.
    return toText(lua, -1);
}

}  // namespace driver
