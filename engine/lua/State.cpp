#include "engine/lua/State.h"

#include "engine/base/Log.h"
#include "engine/lua/Api.h"
#include "engine/lua/Limits.h"
#include "engine/lua/Loader.h"
#include "engine/lua/Objects.h"
#include "engine/lua/Sandbox.h"
#include "engine/lua/module/EngineModule.h"

namespace engine::lua {
namespace {

unsigned failures = 0;

/// Logs and pops the message on top of the stack. A stopped call is told once, by the innermost call that it stops.
bool fail(lua_State* L) {
    ++failures;
    const char* text = lua_tostring(L, -1);
    const std::string message = text ? text : "a script raised an error that is not a text";
    if (const std::string reason = takeStopReason(); !reason.empty()) {
        log::error(kLogTag, "a script was stopped because it {}: {}", reason, message);
    } else if (!isStopped()) {
        log::error(kLogTag, "{}", message);
    }
    lua_pop(L, 1);
    return false;
}

}  // namespace

lua_State* state() {
    static lua_State* L = nullptr;
    if (!L) {
        L = newLimitedState();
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

unsigned failureCount() {
    return failures;
}

bool call(int argumentCount, int resultCount) {
    lua_State* L = state();
    const CallScope scope(L);
    const int below = lua_gettop(L) - argumentCount - 1;
    if (lua_pcall(L, argumentCount, resultCount, 0) != 0) return fail(L);
    // A call from inside this one was stopped, and the script went on as if it had only failed.
    if (!isStopped()) return true;
    lua_settop(L, below);
    ++failures;
    return false;
}

}  // namespace engine::lua
