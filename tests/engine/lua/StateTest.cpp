/*
 * Runs small Lua scripts through the engine's scripting layer and compares the values they return,
 * as text, with the expected ones. Scripts are written into a temporary folder that the file
 * lookup searches, so a test can edit, shadow or repackage them between runs. The first tests
 * settle when a compiled file may be reused, the next ones what failures log and what the sandbox
 * refuses. The rest build nodes from Lua and read back the state that the scripts and their
 * callbacks leave.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "engine/lua/Api.h"
#include "engine/lua/Loader.h"
#include "engine/lua/State.h"
#include "engine/services/Files.h"
#include "engine/services/Package.h"
#include "tests/support/ScriptTest.h"
#include "tests/support/Zip.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LuaStateTest = ScriptTest;

// Loading leaves the compiled function on the Lua stack, and its address serves as the identity of
// that version. The function is popped again, so the pointer is for comparing and keeps nothing
// alive.
const void* compiledChunk(const std::string& file) {
    EXPECT_TRUE(lua::loadFile(lua::state(), file));
    const void* chunk = lua_topointer(lua::state(), -1);
    lua_pop(lua::state(), 1);
    return chunk;
}

std::string bytecodeOf(const char* source) {
    std::string bytes;
    luaL_loadstring(lua::state(), source);
    // lua_dump hands the bytecode over in pieces, so each is appended; returning 0 tells Lua to go
    // on.
    const lua_Writer append = [](lua_State*, const void* data, size_t size, void* target) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
        return 0;
    };
    lua_dump(lua::state(), append, &bytes);
    lua_pop(lua::state(), 1);
    return bytes;
}

TEST_F(LuaStateTest, AFileRunsEveryTimeButIsCompiledOncePerVersion) {
    folder().write("count.lua", "runs = runs + 1");
    run("runs = 0");
    const void* chunk = compiledChunk("count.lua");
    EXPECT_TRUE(lua::runFile("count.lua") && lua::runFile("count.lua"));
    // Two direct runs and one through require make three, so neither way may skip a file because
    // it was compiled before.
    EXPECT_EQ(run("require 'count' return runs"), "3");
    EXPECT_EQ(compiledChunk("count.lua"), chunk);

    folder().write("count.lua", "runs = 'edited'");
    EXPECT_EQ(run("dofile 'count.lua' return runs"), "edited");

    const test::TempDir downloads;
    downloads.write("count.lua", "runs = 'update'");
    files::prependSearchPath(downloads.path().string());
    EXPECT_EQ(run("dofile 'count.lua' return runs"), "update");
}

TEST_F(LuaStateTest, AFileIsReadAgainOnceWhatTheSearchPathsHoldChanges) {
    const test::TempDir elsewhere;
    const auto install = [&](const std::string& source) {
        test::writeZip(elsewhere.path() / "package.zip", {{"Piece.lua", source}});
        EXPECT_TRUE(
            installPackage(files::read((elsewhere.path() / "package.zip").string()).value(), folder().path().string()));
    };
    // Unlike test::TempDir::write, which purges.
    const auto writeUnseen = [](const std::filesystem::path& folder, const std::string& source) {
        std::ofstream(folder / "Piece.lua") << source;
    };
    const auto purgeAfterWrite = [&](const std::string& source) {
        writeUnseen(folder().path(), source);
        files::purge();
    };
    const auto prepend = [&](const std::string& source) {
        writeUnseen(elsewhere.path(), source);
        files::prependSearchPath(elsewhere.path().string());
    };
    // The order matters: once the other folder is searched first, its Piece.lua hides the one that
    // the first two changes write, so that change comes last.
    const std::pair<const char*, std::function<void(const std::string&)>> changes[] = {
        {"a package", install},
        {"a write that only a purge announces", purgeAfterWrite},
        {"another folder first", prepend},
    };

    // What a file requires is looked up as the file is.
    folder().write("whole.lua", "piece = require 'Piece'");
    folder().write("Piece.lua", "return 'shipped'");
    ASSERT_TRUE(lua::runFile("whole.lua"));
    for (const auto& [change, apply] : changes) {
        const std::string text = std::string("after ") + change;
        apply("return '" + text + "'");
        // The text of whole.lua stays the same throughout, so a new value in piece proves that
        // require looked Piece up afresh.
        EXPECT_TRUE(lua::runFile("whole.lua"));
        EXPECT_EQ(run("return piece"), text);
    }
}

TEST_F(LuaStateTest, ErrorsAreLoggedWithFileAndLine) {
    folder().write("syntax.lua", "\nif then");
    folder().write("fails.lua", "\n\nmissing()");
    folder().write("odd.lua", "error({})");
    for (const char* file : {"syntax.lua", "fails.lua", "odd.lua", "absent.lua"}) EXPECT_FALSE(lua::runFile(file));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("syntax.lua:2"), HasSubstr("fails.lua:3"), HasSubstr("not a text"),
                                          HasSubstr("absent.lua")));
}

TEST_F(LuaStateTest, TheSandboxHasNoWayOut) {
    for (const std::string name :
         {"io", "debug", "package", "ffi", "jit", "module", "loadfile", "newproxy", "getfenv", "os.execute",
          "os.remove", "os.rename", "os.getenv", "os.exit", "string.dump", "tolua.takeownership", "engine.Node.__gc"}) {
        // A dotted name such as os.exit also needs os itself to exist, since indexing nil raises
        // an error instead of giving nil.
        EXPECT_EQ(run("return " + name), "nil") << name;
    }

    const std::string outside = folder().write("outside.lua", "escaped = true").string();
    folder().write("binary.lua", bytecodeOf("escaped = true"));
    lua_pushlstring(lua::state(), files::read("binary.lua")->data(), files::read("binary.lua")->size());
    lua_setglobal(lua::state(), "bytecode");
    const std::string attempts[] = {
        "require 'ffi'",
        "require 'binary'",
        "loadstring(bytecode)()",
        "load(bytecode, 'x', 'b')()",
        "dofile '" + outside + "'",
        "dofile '../" + folder().path().filename().string() + "/outside.lua'",
    };
    for (const std::string& attempt : attempts) {
        // The brackets around pcall keep just its first result, so the error message stays out of
        // the text. False says that the attempt raised an error, nil that escaped was never set.
        EXPECT_EQ(run("return (pcall(function() " + attempt + " end)), escaped"), "false, nil") << attempt;
    }
    EXPECT_EQ(run("return loadstring('return 1 + 1')(), type(os.time())"), "2, number");
}

TEST_F(LuaStateTest, ActionsCallBackIntoScriptsAndSurviveTheirErrors) {
    run(R"(
        local act = engine.act
        runner = engine.Sprite:create()
        engine.director.getRunningScene():addChild(runner)
        runner:runAction(act.sequence(
            act.spawn{act.moveTo(0.1, engine.point(30, 40)), act.scaleTo(0.1, 2, 3)},
            act.call(function(node) arrival = node:getPositionX() * node:getScaleY() end),
            act.call(function() error("oops") end),
            act.removeSelf()))
        collectgarbage()
    )");
    // Moving and scaling run side by side and end at x 30 and vertical scale 3, so the first
    // callback stores 30 * 3 = 90. The second raises an error, yet the sequence must go on to
    // removeSelf. The collection forced beforehand proves that the action itself keeps its
    // callbacks alive.
    step(0.2);
    EXPECT_EQ(run("return arrival, tolua.isnull(runner)"), "90, true");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(LuaStateTest, AMenuItemMayReplaceItsOwnCallback) {
    run(R"(
        local item = engine.MenuItem:create()
        item:setContentSize(engine.size(40, 40))
        item:setCallback(function(sender)
            taps = "first"
            sender:setCallback(function() taps = taps .. " second" end)
            collectgarbage()
        end)
        engine.director.getRunningScene():addChild(engine.Menu:create(item))
    )");
    // The first tap runs a function that replaces itself and then forces a collection, so it must
    // stay alive until it returns. The second tap reaches the replacement.
    tap(Point{160, 240});
    tap(Point{160, 240});
    EXPECT_EQ(run("return taps"), "first second");
}

TEST_F(LuaStateTest, ANodeCannotBePutInsideItself) {
    // Both refused calls must leave the tree as it was: outer without a parent, and inner as its
    // one child.
    EXPECT_EQ(run(R"(
        local outer, inner = engine.Node:create(), engine.Node:create()
        outer:addChild(inner); inner:addChild(outer); outer:addChild(outer)
        return outer:getParent(), outer:getChildrenCount()
    )"),
              "nil, 1");
}

}  // namespace
