#include <map>

#include "core/Events.h"
#include "core/LuaDelegate.h"
#include "core/NetManager.h"
#include "engine/lua/Dispatch.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScriptTest.h"

namespace {

class GameBindingsTest : public ScriptTest {
protected:
    struct Case {
        const char* script;
        const char* results;
    };

    GameBindingsTest() { LuaDelegate::register_lua_engine(); }

    static void expectResults(std::initializer_list<Case> cases) {
        for (const Case& each : cases) EXPECT_EQ(run(each.script), each.results) << each.script;
    }
};

// Shipped scripts cannot be checked at build time, so a function must not go missing unnoticed.
TEST_F(GameBindingsTest, EachClassHasAllItsFunctions) {
    const std::map<std::string, int> expected = {
        {"Matrix", 35},
        {"Unit", 16},
        {"TargetUnit", 11},
        {"Soldier", 89},
        {"Attack", 74},
        {"HeroSkill", 68},
        {"BasicBattleScene", 21},
        {"BattleScene", 42},
        {"ClickBall", 14},
        {"Enemy", 32},
        {"Demon", 51},
        {"Boss", 14},
        {"BossSkill", 25},
        {"Configs", 76},
        {"Player", 147},
        {"Hero", 75},
        {"ItemManager", 16},
        {"ActReward", 14},
        {"ActivitiesManager", 13},
        {"PageView", 43},
        {"PageViewItem", 22},
        {"LuaCustomPageView", 13},
        {"LuaCustomPageViewItem", 7},
        {"VLUIView", 6},
        {"ClippedLayer", 3},
        {"ContentNode", 10},
        {"SpriteWithTip", 5},
        {"ActIcon", 1},
        {"Utils", 33},
        {"TextureUtils", 17},
        {"AudioUtils", 31},
        {"LuaDelegate", 15},
    };
    std::map<std::string, int> counts;
    for (const auto& function : engine::lua::boundFunctions()) ++counts[function.table];
    for (const auto& [name, count] : expected) EXPECT_EQ(counts[name], count) << name;
}

TEST_F(GameBindingsTest, BattleClasses) {
    expectResults({
        {"local a = vl.Attack:new(vl.Soldier:create(1, 1, 1)) return tolua.type(a:getScene())", "BattleScene"},
        {"return vl.Attack:new(nil)", ""},
        // A skeletal figure's own class is not bound; it comes as the nearest one that is.
        {"return tolua.type(engine.Array:createWithObject(vl.Demon:create(1008)):getLastObject())", "Demon"},
        {"local s = vl.Soldier:createFakerrSoldier() s:block() return s:getLevel(), s:isLocked(), s:isOnlyLocked()",
         "3, true, false"},
        {"local s = vl.Soldier:create(1, 1, 1) s:getTargets():addObject(s) return s:getTargets():count()", "0"},
    });
}

TEST_F(GameBindingsTest, OverloadsAndRecords) {
    expectResults({
        {"local h = vl.Hero:new(1, 2, 3) return h:getMid(), h:getStar(), h:getLevel()", "1, 2, 3"},
        {"return vl.Hero:new():getLevel(), vl.Hero:new(1, 2)", "0"},
        {"local p = vl.Player:new() p:setTeamId(2^40) return p:getTeamId() == 2^40, p:getTeamId(3)", "true, 0"},
        {"vl.Player:new():setGold(-7) return vl.Player:getInstance():getGold() ~= -7", "true"},
        {"local u = vl.Configs:getInstance():getUltFactor(-1) return u.shots, u.hits, u.attackbuff, u.crit",
         "-1, -1, 30, -1"},
        {"return vl.ActReward:create(engine.String:create('([4,0,9])'), 1, 2, 0, 5):getType()", "5"},
        {"local parts = {} vl.Utils:splitStr('a,b', ',', parts) return #parts", "0"},
    });
}

TEST_F(GameBindingsTest, AScriptsSortGoesByValue) {
    EXPECT_EQ(run(R"lua(
        local array = engine.String:create("b,a"):componentsSeparatedByString(",")
        for _, number in ipairs{10, 9} do array:addObject(engine.Integer:create(number)) end
        vl.Utils:quickSortArray(array, -5, 99, print)
        local function at(index) return array:getObjectAtIndex(index) end
        return at(0):getValue(), at(1):getValue(), at(2):getCString(), at(3):getCString()
    )lua"),
              "9, 10, a, b");
}

TEST_F(GameBindingsTest, LightCopyNodeNeitherFreesNorKeepsANode) {
    const RefPtr<Node> held = Node::create();
    setGlobal("held", held);
    run("other = engine.Node:create() vl.Utils:lightCopyNode(held, other)");
    stepFrames();
    EXPECT_EQ(run("return tolua.isnull(held), tolua.isnull(other)"), "false, true");
}

TEST_F(GameBindingsTest, TheHandlersOfAScriptsItemManagerEndWithIt) {
    LoopbackServer server;
    NetManager* net = NetManager::sharedNetManager();
    net->setServerIP("127.0.0.1");
    net->setServerPort(server.port());
    int announcements = 0;
    stage(Node::create())->listen(events::kItemsLoaded, [&announcements](Event*) { ++announcements; });

    run(R"lua(
        kept, dropped = vl.ItemManager:new(), vl.ItemManager:new()
        kept:retain()
        for _, manager in ipairs{kept, dropped} do manager:loadItems(1) end
    )lua");
    stepFrames(3);
    server.takeRequest();
    server.answer(std::string(commands::kLoadItem) + ";0;0");
    ASSERT_TRUE(net->waitForReplies(std::chrono::seconds(10)));
    stepFrames(3);

    EXPECT_EQ(run("return tolua.isnull(dropped), kept:getItems(1):count(), kept:release()"), "true, 0");
    EXPECT_EQ(announcements, 1);
    net->dropCommands();
}

TEST_F(GameBindingsTest, ARefusalNamesItsPlaceAndArguments) {
    std::string refused;
    engine::lua::setRefusalObserver([&refused](const std::string& call) { refused = call; });
    run("hero = vl.Hero:new()");
    stepFrames();
    run("\nhero:setLevel(3)");
    engine::lua::setRefusalObserver({});
    EXPECT_EQ(refused, "test:2: Hero.setLevel(dead Hero, number)");
}

}  // namespace
