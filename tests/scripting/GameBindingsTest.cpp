#include <fmt/format.h>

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
        {"Tower", 54},
        {"Castle", 16},
        {"EnemyBase", 27},
        {"TowerSkill", 25},
        {"PvPAttack", 3},
        {"PvPMatrix", 0},
        {"PvPBattleScene", 50},
        {"HeroPvPSkill", 7},
        {"ActivitiesItem", 14},
        {"ActivitiesLayer", 6},
    };
    std::map<std::string, int> counts;
    for (const auto& function : engine::lua::boundFunctions()) ++counts[function.table];
    for (const auto& [name, count] : expected) {
        EXPECT_EQ(counts[name], count) << name;
        EXPECT_EQ(run("return type(rawget(vl, '" + name + "'))"), "table") << name;
    }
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

// Small members that only scripts call, and forms that a class answers differently from its base.
TEST_F(GameBindingsTest, MembersThatScriptsRelyOn) {
    expectResults({
        {"return vl.Unit:create(nil, 0):getCastDuration() == engine.act.delay(0.1):getDuration()", "true"},
        {"local s = vl.Soldier:create(1, 1, 1) s:setCrit(33) s:setOnceUnderBuff(nil, 1, 50) return s:getFinalCrit()",
         "49"},
        {"local s = vl.Soldier:create(1, 1, 1) s:setAttrib(2, 4, 5) return s:getType(), s:getLevel(), s:getStar()",
         "2, 4, 5"},
        {"local d = vl.Demon:create(1008) d:setOnceUnderBuff(nil, 0, -50) return d:getAttack() == "
         "math.floor(d:getDamage() / 2)",
         "true"},
        {"local d = vl.Demon:create(1008) d:setFakeAlive(true) return d:isAlive()", "false"},
        {"local d = vl.Demon:create(1008) d:Die() return d:isActive()", "false"},
        {"local t = vl.Tower:create(2, 1) t:setFakeAlive(true) return t:isAlive(), "
         "vl.Tower:createFakeTower(true):getType()",
         "false, -1"},
        {"local a = vl.Attack:new(vl.Soldier:create(1, 1, 1)) a:setHits(1) a:setCasting() local casting = a:stopped() "
         "a:stopCasting() local hitsLeft = a:stopped() a:setHits(0) return casting, hitsLeft, a:stopped()",
         "false, false, true"},
        {"local h = vl.HeroSkill:new(1, 1, 0) h:setCoolDown(5) h:setCoolDown(0) h:setCoolDown(-1) return "
         "h:getCoolDown()",
         "5"},
        {"local h = vl.Hero:new(1, 2, 3) return h:getPortrait(true, true, true, true), tolua.type(h:getPortrait())",
         "nil, Sprite"},
        {"local r = vl.ActReward:create(engine.String:create('(4,0,9)'), 1, 2, 0, 7) return r:getType(), "
         "vl.ActReward:new('', 1, 2, 0):getType()",
         "7, 0"},
        {"local i = vl.PageViewItem:new() i:prepare() i:prepare() return i:isPrepared()", "true"},
        {"local s = vl.SpriteWithTip:create(engine.Sprite:create(), 'Tip', engine.size(50, 0)) return s:disableTip() "
         "== s",
         "true"},
        {"local sizes = {} for _, size in ipairs{20, 20.9, 21} do local c = vl.ContentNode:create() "
         "c:addText('Wide words', 'HYCuYuanJ.TTF', size, {r = 0, g = 0, b = 0}) "
         "sizes[#sizes + 1] = c:getContentSize().width end return sizes[1] == sizes[2], sizes[2] == sizes[3]",
         "true, false"},
        {"return vl.PageView:new():getDirection(), vl.Matrix:getSoldierPosAt(9).y == vl.Matrix:getSoldierPosAt(9, "
         "-1).y",
         "1, true"},
    });
}

// A boss and a castle take "poisoned" with its argument and "unpoison" without, where their bases take both forms.
TEST_F(GameBindingsTest, OwnFormsReplaceTheBases) {
    int refusals = 0;
    engine::lua::setRefusalObserver([&refusals](const std::string&) { ++refusals; });
    run("boss, castle = vl.Boss:create(1901), vl.Castle:create(1, 1) demon, tower = vl.Demon:create(1008), "
        "vl.Tower:create(2, 1)");
    for (const char* unit : {"boss", "castle"}) {
        run(fmt::format("{0}:poisoned(1) {0}:unpoison()", unit));
        EXPECT_EQ(refusals, 0) << unit;
        run(fmt::format("{0}:poisoned() {0}:unpoison(1)", unit));
        EXPECT_EQ(std::exchange(refusals, 0), 2) << unit;
    }
    run("for _, unit in ipairs{demon, tower} do unit:poisoned() unit:poisoned(1) unit:unpoison() unit:unpoison(1) end");
    EXPECT_EQ(refusals, 0);
    engine::lua::setRefusalObserver({});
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
