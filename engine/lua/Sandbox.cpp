#include "engine/lua/Sandbox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/lua/Api.h"
#include "engine/lua/Limits.h"
#include "engine/lua/Loader.h"

namespace engine::lua {
namespace {

int print(lua_State* L) {
    std::string line;
    for (int i = 1, count = lua_gettop(L); i <= count; ++i) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (i > 1) line += '\t';
        line += luaL_checkstring(L, -1);
        lua_pop(L, 1);
    }
    log::info("script", "{}", line);
    return 0;
}

int loadString(lua_State* L) {
    size_t length = 0;
    const char* source = luaL_checklstring(L, 1, &length);
    if (loadText(L, {source, length}, luaL_optstring(L, 2, "=text"))) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int doFile(lua_State* L) {
    lua_settop(L, 1);
    if (!loadFile(L, luaL_checkstring(L, 1))) return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

/// Unlike the standard one it remembers nothing: the file runs again, so that a download takes effect at once.
int require(lua_State* L) {
    std::string file = luaL_checkstring(L, 1);
    if (!file.ends_with(".lua")) {
        std::replace(file.begin(), file.end(), '.', '/');
        file += ".lua";
    }
    lua_pushstring(L, file.c_str());
    lua_replace(L, 1);
    return doFile(L);
}

/// Draws from the engine's generator, so that a seeded run repeats.
int random(lua_State* L) {
    constexpr double kDraws = 2147483648.0;
    const double unit = Random::next() / kDraws;
    const int count = lua_gettop(L);
    if (count == 0) {
        lua_pushnumber(L, unit);
        return 1;
    }
    const double low = count > 1 ? luaL_checknumber(L, 1) : 1;
    const double high = luaL_checknumber(L, count > 1 ? 2 : 1);
    lua_pushnumber(L, std::floor(unit * (high - low + 1)) + low);
    return 1;
}

int randomSeed(lua_State* L) {
    Random::seed(luaL_checkinteger(L, 1));
    return 0;
}

/// Calls the library's function that is its upvalue. A call that has been stopped goes on failing past the script's own
/// `pcall`, `xpcall` and `coroutine.resume`, which would otherwise keep the error and let the script run on.
int unlessStopped(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    if (isStopped()) return luaL_error(L, "the script was stopped");
    return lua_gettop(L);
}

void guard(lua_State* L, const char* table, const char* name) {
    lua_getglobal(L, table);
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, unlessStopped, 1);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

void openLibrary(lua_State* L, lua_CFunction open) {
    lua_pushcfunction(L, open);
    lua_call(L, 0, 0);
}

/// A null function removes the field.
void replace(lua_State* L, const char* table, const char* name, lua_CFunction function = nullptr) {
    lua_getglobal(L, table);
    function ? lua_pushcfunction(L, function) : lua_pushnil(L);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

}  // namespace

void openSandbox(lua_State* L) {
    for (lua_CFunction open : {luaopen_base, luaopen_table, luaopen_string, luaopen_math, luaopen_bit, luaopen_os}) {
        openLibrary(L, open);
    }

    // Without newproxy, every userdata that a script can hold is one of our object handles.
    for (const char* name : {"loadfile", "newproxy", "getfenv", "setfenv"}) replace(L, "_G", name);
    for (const char* name : {"execute", "exit", "getenv", "remove", "rename", "setlocale", "tmpname"}) {
        replace(L, "os", name);
    }
    replace(L, "string", "dump");

    replace(L, "_G", "load", loadString);
    replace(L, "_G", "loadstring", loadString);
    replace(L, "_G", "dofile", doFile);
    replace(L, "_G", "require", require);
    replace(L, "math", "random", random);
    replace(L, "math", "randomseed", randomSeed);
    guard(L, "_G", "pcall");
    guard(L, "_G", "xpcall");
    guard(L, "coroutine", "resume");

    lua_getglobal(L, "tostring");
    lua_pushcclosure(L, print, 1);
    lua_setglobal(L, "print");
}

}  // namespace engine::lua
