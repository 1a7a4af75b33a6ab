/*
 * Calls the functions in `lua::boundFunctions()` with bad objects, argument counts and argument
 * kinds, by building Lua source text and running it. The argument lists come from `kSamples`,
 * tried against the acceptors of the overload. The Lua globals `dead`, `stranger` and `living`
 * carry the objects: the constructor sets the first two, and `makeLivingObject` must set `living`
 * before a sweep of a function begins. The first test counts refusals through an observer, while
 * the second only requires the program to survive its calls.
 */
#include <fmt/format.h>

#include <map>

#include "core/LuaDelegate.h"
#include "core/NetManager.h"
#include "engine/lua/Convert.h"
#include "engine/lua/Dispatch.h"
#include "engine/lua/State.h"
#include "engine/values/Integer.h"
#include "tests/support/ScriptTest.h"

using namespace engine;
using lua::BoundFunction;
using lua::Overload;
using lua::Receiver;

namespace {

// Between them, these satisfy every kind of parameter. No parameter takes a coroutine, except one that is ignored.
constexpr const char* kSamples[] = {"1", "true", "{}", "print", "nil", "stranger", "living"};
constexpr const char* kUnfit = "coroutine.create(function() end)";

/// For the game's classes that cannot be made without arguments.
const std::map<std::string, std::string> kBuilders = {
    {"Unit", "vl.Unit:create(nil, 0)"},
    {"TargetUnit", "vl.TargetUnit:create(0, 0)"},
    {"Soldier", "vl.Soldier:create(1, 1, 1)"},
    {"Attack", "vl.Attack:new(vl.Soldier:create(1, 1, 1))"},
    {"HeroSkill", "vl.HeroSkill:new(1, 1, 0)"},
    {"BasicBattleScene", "vl.BattleScene:new()"},
    {"Enemy", "vl.Enemy:new(1, 1, 1)"},
    {"Demon", "vl.Demon:createFakeDemon(false)"},
    {"Boss", "vl.Boss:create(1901)"},
    {"BossSkill", "vl.BossSkill:new(1, 1)"},
    {"ActReward", "vl.ActReward:new('', 1, 1, 0)"},
    {"VLUIView", "vl.VLUIView:createWithFile('template_info_popup.plist')"},
    {"LuaCustomPageViewItem", "vl.LuaCustomPageViewItem:create('empty.lua', '', 1)"},
    {"SpriteWithTip", "vl.SpriteWithTip:create(engine.Sprite:create(), 'Tip', engine.size(50, 0))"},
    {"Tower", "vl.Tower:create(2, 1)"},
    {"Castle", "vl.Castle:create(1, 1)"},
    {"EnemyBase", "vl.EnemyBase:new(engine.Array:create())"},
    {"TowerSkill", "vl.TowerSkill:new(1, 1)"},
    {"PvPAttack", "vl.PvPAttack:new(vl.Soldier:create(1, 1, 1), false)"},
    {"HeroPvPSkill", "vl.HeroPvPSkill:new(1, 1, 0)"},
    {"ActivitiesItem", "vl.ActivitiesItem:create(vl.ActReward:new('', 1, 1, 0))"},
};

/// Misuses every function that scripts can reach. Each call must be refused: no result, no error, no crash.
class SweepTest : public ScriptTest {
protected:
    // The order matters here. The node in `dead` is held by nothing, so the frame that follows
    // destroys it and leaves scripts with a handle to a dead object. `stranger` is created after
    // that frame so that it does not die in it too. The empty script is the one that the builder
    // of `LuaCustomPageViewItem` names.
    SweepTest() {
        LuaDelegate::register_lua_engine();
        folder().write("empty.lua", "");
        lua::setRefusalObserver([this](const std::string&) { ++refusals_; });
        setGlobal("dead", Node::create());
        stepFrames();
        setGlobal("stranger", Integer::create(1));
    }
    // The observer captures `this`, so it has to go before the counter it increments does.
    ~SweepTest() override { lua::setRefusalObserver({}); }

    static std::string tableOf(const BoundFunction& function) { return function.module + "." + function.table; }

    // For module `vl`, table `Unit`, name `f` and arguments 1 and nil, this gives
    // `vl.Unit['f'](living, 1, nil)` when `self` is `living`. The first overload decides for the
    // whole function whether `self` is passed at all.
    static std::string callOf(const BoundFunction& function, const std::string& self,
                              std::vector<std::string> arguments) {
        if (function.overloads.front().receiver != Receiver::kNone) arguments.insert(arguments.begin(), self);
        return fmt::format("{}['{}']({})", tableOf(function), function.name, fmt::join(arguments, ", "));
    }

    void expectRefused(const BoundFunction& function, const std::string& self,
                       const std::vector<std::string>& arguments) {
        const std::string call = callOf(function, self, arguments);
        const int before = refusals_;
        // `run` gives an empty string only when nothing is returned, so even a function that
        // returns nil fails here, with the text "nil".
        EXPECT_EQ(run("return " + call), "") << call;
        // Exactly one more refusal is expected: none would mean that the call went through, and
        // two that it was reported twice.
        EXPECT_EQ(refusals_, before + 1) << call;
    }

    /// Arguments that the overload accepts, so that only the object is wrong.
    static std::vector<std::string> fittingArguments(const Overload& overload) {
        std::vector<std::string> arguments;
        for (const lua::Acceptor accepts : overload.parameters) {
            // The first sample that fits wins, so the order of `kSamples` matters: a parameter
            // that takes both nil and objects gets nil, as nil stands before `stranger` and
            // `living`. When no sample fits, nil is used as well.
            const auto* fitting = std::find_if(std::begin(kSamples), std::end(kSamples),
                                               [&](const char* sample) { return isAccepted(accepts, sample); });
            arguments.emplace_back(fitting == std::end(kSamples) ? "nil" : *fitting);
        }
        return arguments;
    }

    // Asks the acceptor about a real value on the Lua stack, which is why the expression first
    // goes through the global `sample`. The pop keeps the stack balanced, as the fixture's
    // destructor expects it to be empty.
    static bool isAccepted(lua::Acceptor accepts, const std::string& expression) {
        lua_State* L = lua::state();
        run("sample = " + expression);
        lua_getglobal(L, "sample");
        const bool accepted = accepts(L, lua_gettop(L));
        lua_pop(L, 1);
        return accepted;
    }

    /// Sets `living` to a new object of the function's class, where one can be had.
    static void makeLivingObject(const BoundFunction& function) {
        // A class without a builder is made by its own `new` or `create`. `rawget` skips inherited
        // ones, which would make an object of a base class instead. A class with neither leaves
        // `living` nil.
        const auto builder = kBuilders.find(function.table);
        if (builder != kBuilders.end()) {
            run("living = " + builder->second);
        } else {
            run(fmt::format(R"(
                local class = {}
                local build = rawget(class, "new") or rawget(class, "create")
                living = build and build(class)
            )",
                            tableOf(function)));
        }
        // A missing builder would otherwise go unnoticed: calls would be refused for their nil
        // object, and not for the count or kind under test.
        if (function.module == "vl" && function.overloads.front().receiver == Receiver::kObject) {
            ASSERT_EQ(run("return tolua.isnull(living)"), "false") << function.table << " needs a builder";
        }
    }

    void sweepObjects(const BoundFunction& function, const Overload& overload) {
        // `stranger` is an `Integer`, which is a rightful object for the functions of `Integer`
        // and of its base `Ref`. Those get a plain number as the wrong object instead.
        const bool takesAnyRef = function.table == "Ref" || function.table == "Integer";
        for (const char* self : {"nil", "dead", "'text'", "{}", takesAnyRef ? "7" : "stranger"}) {
            expectRefused(function, self, fittingArguments(overload));
        }
    }

    // Spoils one argument at a time and keeps the others fitting, so that a refusal can only be
    // due to that argument. Two arguments and two unfit values make up to four calls; a value that
    // the parameter does accept is passed over.
    void sweepKinds(const BoundFunction& function, const Overload& overload) {
        const std::vector<std::string> fitting = fittingArguments(overload);
        for (size_t i = 0; i < fitting.size(); ++i) {
            for (const char* unfit : {kUnfit, "dead"}) {
                if (isAccepted(overload.parameters[i], unfit)) continue;
                std::vector<std::string> arguments = fitting;
                arguments[i] = unfit;
                expectRefused(function, "living", arguments);
            }
        }
    }

    // Counts leave out the object itself. With a single overload that requires one of its two
    // parameters, 1 and 2 are passed over, and 0 and 3 to 10 must be refused. A variadic overload
    // has no upper limit, so only counts below its required ones are tried.
    void sweepCounts(const BoundFunction& function) {
        constexpr int kMostArguments = 10;
        for (int count = 0; count <= kMostArguments; ++count) {
            const auto takesCount = [count](const Overload& overload) {
                return count >= overload.requiredCount() &&
                       (overload.variadic || count <= static_cast<int>(overload.parameters.size()));
            };
            // A count is wrong only if no overload takes it, so the overloads are judged together.
            if (std::any_of(function.overloads.begin(), function.overloads.end(), takesCount)) continue;
            std::vector<std::string> arguments = fittingArguments(function.overloads.front());
            // Cuts the list short or fills it up with ones, so that the arguments kept from the
            // first overload still fit.
            arguments.resize(count, "1");
            expectRefused(function, "living", arguments);
        }
    }

private:
    int refusals_ = 0;
};

TEST_F(SweepTest, EveryFunctionRefusesWrongObjectsCountsAndKinds) {
    // Without this, an empty list of functions would pass with nothing checked.
    ASSERT_FALSE(lua::boundFunctions().empty());
    for (const BoundFunction& function : lua::boundFunctions()) {
        makeLivingObject(function);
        sweepCounts(function);
        for (const Overload& overload : function.overloads) {
            // Wrong objects are tried only on overloads that need an object of their class.
            if (overload.receiver == Receiver::kObject) sweepObjects(function, overload);
            sweepKinds(function, overload);
        }
    }
}

// A script's "new" runs no `init`, so these objects are as bare as a script can make them.
TEST_F(SweepTest, TheGamesClassesSurviveBareObjectsAndNilArguments) {
    for (const BoundFunction& function : lua::boundFunctions()) {
        if (function.module != "vl") continue;
        for (const Overload& overload : function.overloads) {
            const std::vector<std::string> arguments = fittingArguments(overload);
            // A nil among the arguments marks a parameter that was given no object. An overload
            // with neither such a parameter nor an object of its own has nothing to try here.
            const bool takesObject = std::count(arguments.begin(), arguments.end(), "nil") > 0;
            if (overload.receiver != Receiver::kObject && !takesObject) continue;
            // Made anew for each overload, as the call before may have changed or destroyed the
            // last one.
            makeLivingObject(function);
            run(callOf(function, "living", arguments));
            stepFrames();
        }
    }
    // Script errors are allowed in this test, and any left untaken would fail it in the fixture's
    // destructor.
    takeErrors();
    NetManager::sharedNetManager()->dropCommands();
}

}  // namespace
