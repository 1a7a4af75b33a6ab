/*
 * Drives LuaDelegate against a small Lua script, checking both directions: C++ calling Lua
 * functions and converting what they return, and events or menu items calling back into Lua. The
 * fixture's constructor registers the engine and writes the script before a test body runs.
 * Callback tests share one Lua global, heard, to which the script's hear function appends the type
 * of each argument and a bar per call, so one string shows call count, argument order and types.
 */
#include "core/EngineTypes.h"
#include "core/LuaDelegate.h"
#include "engine/values/Values.h"
#include "engine/widgets/MenuItem.h"
#include "tests/support/ScriptTest.h"

namespace {

constexpr const char* kFile = "bridge.lua";

class LuaDelegateTest : public ScriptTest {
protected:
    LuaDelegateTest() {
        LuaDelegate::register_lua_engine();
        // In hear, select("#", ...) counts nil arguments too, and the extra parentheses around
        // select(i, ...) cut its result to one value. The table from record contains itself, so
        // converting it must cope with a cycle.
        folder().write(kFile, R"(
            function twice(number) return number:getValue() * 2 end
            function word() return "many" end
            function nothing() end
            function fails() error("oops") end
            function same(value) return value end
            function record()
                local result = {filename = "a.lua", [3] = 1.5, list = {4, 5}, object = engine.Integer:create(6)}
                result.itself = result
                return result
            end
            function list() return {7, "eight"} end
            function hear(...)
                for i = 1, select("#", ...) do heard = heard .. tolua.type((select(i, ...))) .. " " end
                heard = heard .. "|"
            end
        )");
        // Must be a string before hear runs, since concatenating nil raises a Lua error.
        run("heard = ''");
    }

    // Reading also clears the log, so each expectation covers only calls since the previous read.
    static std::string heard() { return run("local text = heard heard = '' return text"); }
    static void listen(Ref* target, const std::string& group) {
        LuaDelegate::addFixedEventCustomListener("ping", target, "Ref", kFile, "hear", group);
    }
};

TEST_F(LuaDelegateTest, FailuresGiveNothing) {
    EXPECT_EQ(LuaDelegate::lua_direct_call_ret_int_func(kFile, "twice", {Integer::create(21)}), 42);
    for (const char* function : {"word", "nothing", "fails", "absent"}) {
        EXPECT_EQ(LuaDelegate::lua_direct_call_ret_int_func(kFile, function, {}), 0) << function;
        EXPECT_EQ(LuaDelegate::lua_direct_call_ret_dict_func(kFile, function, {}), nullptr) << function;
    }
    EXPECT_FALSE(LuaDelegate::lua_direct_call_noret_func(kFile, "absent", {}));
    EXPECT_FALSE(LuaDelegate::lua_direct_call_noret_func("absent.lua", "nothing", {}));
    // fails raises twice, once per return type, so changing the loop can change this total.
    EXPECT_EQ(takeErrors().size(), 3U);
}

TEST_F(LuaDelegateTest, ContainersAndPlainTablesBothComeBack) {
    Array* array = Array::create();
    EXPECT_EQ(LuaDelegate::lua_direct_call_ret_array_func(kFile, "same", {{array, "Array"}}), array);
    // The same array comes back, but asking for a dictionary yields null rather than a miscast
    // pointer.
    EXPECT_EQ(LuaDelegate::lua_direct_call_ret_dict_func(kFile, "same", {{array, "Dictionary"}}), nullptr);

    const Dictionary* record = LuaDelegate::lua_direct_call_ret_dict_func(kFile, "record", {});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->text("filename"), "a.lua");
    EXPECT_EQ(record->number(3), 1.5F);
    // Lua's {4, 5} starts at 1 while the converted array starts at 0, so index 1 holds 5.
    EXPECT_EQ(record->array("list")->integer(1), 5);
    EXPECT_EQ(record->integer("object"), 6);
    EXPECT_EQ(LuaDelegate::lua_direct_call_ret_array_func(kFile, "list", {})->text(1), "eight");
}

TEST_F(LuaDelegateTest, OnlyADictionaryIsPassedAsAPayload) {
    listen(scene(), "group");
    LuaDelegate::dispatchCustomEvent("ping", Dictionary::create());
    LuaDelegate::dispatchCustomEvent("ping", Array::create());
    LuaDelegate::dispatchInt("ping", 3);
    // An array or integer payload is dropped, yet the listener still runs with its target alone.
    EXPECT_EQ(heard(), "Scene Dictionary |Scene |Scene |");
    LuaDelegate::removeAllCustomEventListeners("ping");
}

TEST_F(LuaDelegateTest, FixedListenersEndWithTheirGroupOrTarget) {
    listen(scene(), "pair");
    listen(nullptr, "pair");
    listen(Node::create(), "short-lived");
    // Nothing here retains the new node, so stepping frames lets it go and its listener with it.
    // The null target still fires, passing nil.
    stepFrames();
    dispatch("ping");
    EXPECT_EQ(heard(), "Scene |nil |");

    LuaDelegate::removeFixedEventCustomListenersByID("pair");
    listen(scene(), "pair");
    dispatch("ping");
    EXPECT_EQ(heard(), "Scene |");
    LuaDelegate::removeFixedEventCustomListenersByID("pair");
}

TEST_F(LuaDelegateTest, NodeListenersAndMenuCallbacksGetTheirArgumentsInOrder) {
    MenuItem* item = stage(MenuItem::create());
    LuaDelegate::addEventCustomListenerWithSceneGraph("ping", scene(), "Scene", kFile, "hear", item);
    LuaDelegate::addEventCustomListenerWithSceneGraph("pong", nullptr, "", kFile, "hear", item);
    dispatch("ping", Dictionary::create());
    dispatch("pong", Dictionary::create());
    // The node comes first, then the target, then the payload. A null target is left out here, not
    // passed as nil.
    EXPECT_EQ(heard(), "MenuItem Scene Dictionary |MenuItem Dictionary |");

    LuaDelegate::removeEventListenersForTarget(item);
    LuaDelegate::registerMenuCallback(item, scene(), "Scene", kFile, "hear");
    dispatch("ping");
    item->activate();
    // The ping adds nothing once the item's listeners are removed; the menu callback receives its
    // target before the item.
    EXPECT_EQ(heard(), "Scene MenuItem |");
}

}  // namespace
