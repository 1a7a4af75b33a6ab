#include "engine/lua/State.h"

#include "engine/base/Log.h"
#include "engine/lua/Api.h"
#include "engine/lua/Loader.h"
#include "engine/lua/Objects.h"
#include "engine/lua/Sandbox.h"
#include "engine/lua/module/EngineModule.h"

namespace engine::lua {
namespace {

/// Logs and pops the message on top of the stack.
bool fail(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    log::error(kLogTag, "{}", message ? message : "a script raised an error that is not a text");
    lua_pop(L, 1);
    return false;
}

}  // namespace

lua_State* state() {
    static lua_State* L = nullptr;
    if (!L) {
        L = luaL_newstate();
        openSandbox(L);
        openObjects(L);
        openEngineModule(L);
        lua_settop(L, 0);
    }
    return L;
}

bool runFile(const std::string& file) {
    return loadFile(state(), file) ? call(0, 0) : fail(state());
}

bool runText(std::string_view source, const std::string& chunkName) {
    return loadText(state(), source, "=" + chunkName) ? call(0, 0) : fail(state());
}

bool call(int argumentCount, int resultCount) {
    return lua_pcall(state(), argumentCount, resultCount, 0) == 0 || fail(state());
}

}  // namespace engine::lua
