/*
 * Runs Lua source in the shared state and turns its results into text. While a test lives, errors
 * logged under Lua's tag gather in `errors_`, and the destructor fails the test if any are left.
 */
#include "tests/support/ScriptTest.h"

#include "engine/base/Log.h"
#include "engine/lua/Convert.h"
#include "engine/lua/Loader.h"
#include "engine/lua/State.h"
#include "engine/services/Files.h"

using namespace engine;

ScriptTest::ScriptTest() : searchPaths_(files::searchPaths()) {
    files::setSearchPaths({folder_.path().string(), test::dataDir().string()});
    log::setSink([this](log::Level level, std::string_view tag, std::string_view message) {
        if (level == log::Level::kError && tag == lua::kLogTag) errors_.emplace_back(message);
    });
}

ScriptTest::~ScriptTest() {
    // What a test's scripts made and let go of goes with the test, as the leak check would otherwise see it.
    lua_gc(lua::state(), LUA_GCCOLLECT, 0);
    // Checked while the sink is still set, so that errors logged during the collection above count
    // too.
    EXPECT_EQ(errors_, std::vector<std::string>());
    EXPECT_EQ(lua_gettop(lua::state()), 0) << "something was left on the Lua stack";
    log::setSink({});
    files::setSearchPaths(searchPaths_);
}

std::string ScriptTest::run(const std::string& source) {
    lua_State* L = lua::state();
    const int top = lua_gettop(L);
    std::string results;
    if (!lua::loadText(L, source, "=test")) {
        ADD_FAILURE() << lua_tostring(L, -1);
    } else if (lua::call(0, LUA_MULTRET)) {
        // `last` is fixed before the loop because the converted strings pile up on the stack above
        // the results.
        for (int index = top + 1, last = lua_gettop(L); index <= last; ++index) {
            lua_getglobal(L, "tostring");
            lua_pushvalue(L, index);
            lua_call(L, 1, 1);
            results.append(index > top + 1 ? ", " : "").append(lua_tostring(L, -1));
        }
    }
    // Drops results, strings or an error message alike, so the stack is as it was before.
    lua_settop(L, top);
    return results;
}

void ScriptTest::setGlobal(const char* name, Ref* object) {
    lua::pushObject(lua::state(), object);
    lua_setglobal(lua::state(), name);
}

std::vector<std::string> ScriptTest::takeErrors() {
    return std::exchange(errors_, {});
}
