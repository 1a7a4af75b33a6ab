#include <gmock/gmock.h>

#include <chrono>

#include "engine/lua/Api.h"
#include "engine/lua/Limits.h"
#include "engine/lua/State.h"
#include "tests/support/ScriptTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Tight limits, so that a bomb goes off quickly; the defaults come back after each test.
class LuaLimitsTest : public ScriptTest {
protected:
    static constexpr uint64_t kInstructions = 5'000'000;
    static constexpr double kSeconds = 0.5;
    static constexpr size_t kBytes = size_t{32} << 20;

    LuaLimitsTest() : defaults_(lua::limits()) {
        lua::setLimits({.instructions = kInstructions, .seconds = kSeconds, .bytes = kBytes});
    }
    ~LuaLimitsTest() override { lua::setLimits(defaults_); }

    /// Runs the source, which must be stopped, and gives the one line that says so.
    std::string stopped(const std::string& source) {
        EXPECT_FALSE(lua::runText(source, "bomb")) << source;
        const std::vector<std::string> errors = takeErrors();
        EXPECT_EQ(errors.size(), 1U) << source;
        return errors.empty() ? "" : errors.front();
    }

private:
    lua::Limits defaults_;
};

TEST_F(LuaLimitsTest, AnEndlessLoopIsStoppedWhateverItCatches) {
    const char* loops[] = {
        "while true do end",
        "local n = 0 repeat n = n + 1 until n < 0",
        "local function f() return f() end f()",
        // A script's own pcall, xpcall and coroutine cannot keep the stop and run on.
        "while true do pcall(function() while true do end end) end",
        "while true do xpcall(function() while true do end end, function(e) return e end) end",
        "while true do coroutine.resume(coroutine.create(function() while true do end end)) end",
    };
    for (const char* loop : loops) {
        EXPECT_THAT(stopped(loop), HasSubstr("ran past its limit of 5000000 instructions")) << loop;
    }
    // Raising an error costs far more than an instruction, so this loop would take many seconds to count out.
    const auto began = std::chrono::steady_clock::now();
    EXPECT_THAT(stopped("while true do pcall(error, 'caught') end"), HasSubstr("ran past its limit of 0.5 s"));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    EXPECT_EQ(run("local n = 0 for i = 1, 1000 do n = n + i end return n"), "500500") << "the next call runs in full";
}

TEST_F(LuaLimitsTest, AnAllocationBombIsStoppedAndItsMemoryGivenBack) {
    // Only the memory limit binds here: on a loaded machine a bomb can take longer than the tight time limit.
    lua::setLimits({.instructions = 2'000'000'000, .seconds = 60, .bytes = kBytes});
    const char* bombs[] = {
        "local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1000) .. i end",
        "local s = 'x' while true do s = s .. s end",
        "kept = {} while true do kept[#kept + 1] = {1, 2, 3, 4, 5, 6, 7, 8} end",
        "local t = {} while true do pcall(function() t[#t + 1] = string.rep('y', 4096) .. #t end) end",
    };
    for (const char* bomb : bombs) {
        EXPECT_THAT(stopped(bomb), HasSubstr("grew past its limit of 32 MB")) << bomb;
        run("kept = nil");
        lua_gc(lua::state(), LUA_GCCOLLECT, 0);
        EXPECT_LT(lua::bytesInUse(), kBytes / 2) << bomb;
    }
    EXPECT_EQ(run("return #string.rep('z', 1000)"), "1000") << "the next call runs in full";
}

TEST_F(LuaLimitsTest, CallsFromInsideACallShareItsBudget) {
    // Each stored function is a call of its own from native code, as a binding's callback would be.
    run("function spin() for i = 1, 3000000 do end end");
    const auto callSpin = [](lua_State* L) {
        lua_getglobal(L, "spin");
        lua_pushboolean(L, lua::call(0, 0));
        return 1;
    };
    lua_pushcfunction(lua::state(), callSpin);
    lua_setglobal(lua::state(), "native");
    EXPECT_EQ(run("return native()"), "true") << "one call fits";
    EXPECT_FALSE(lua::runText("native() native() native()", "twice"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("ran past its limit")));
}

// The collector runs finalizers with the count switched off: a script that could give a value one would run past every
// limit in it.
TEST_F(LuaLimitsTest, NoScriptCanGiveAValueAFinalizer) {
    run(R"lua(
        finalized = 0
        local function finalize() finalized = finalized + 1 end
        local node = engine.Node:create()
        rawset(getmetatable(node), "__gc", finalize)
        getmetatable(node).__gc = finalize
        rawset(engine.Node, "__gc", finalize)
        rawset(engine.Ref, "__gc", finalize)
        setmetatable({}, {__gc = finalize})
        escapes = {pcall(setmetatable, node, {__gc = finalize})}
        assert(getmetatable(node) == engine.Node, "a value's metatable shows as its class")
    )lua");
    stepFrames(2);
    run("collectgarbage() collectgarbage()");
    EXPECT_EQ(run("return finalized, escapes[1], newproxy"), "0, false, nil");
    // What scripts put on a class still reaches its values, and the next tests have the classes as they were.
    EXPECT_EQ(run("rawset(engine.Node, 'twice', function(_, n) return 2 * n end) "
                  "return engine.Sprite:create():twice(21)"),
              "42");
    run("for _, class in ipairs{engine.Node, engine.Ref} do rawset(class, '__gc', nil) end rawset(engine.Node, "
        "'twice', nil)");
}

}  // namespace
