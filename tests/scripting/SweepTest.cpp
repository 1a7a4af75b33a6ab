#include <fmt/format.h>

#include "core/LuaDelegate.h"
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

/// Misuses every function that scripts can reach. Each call must be refused: no result, no error, no crash.
class SweepTest : public ScriptTest {
protected:
    SweepTest() {
        LuaDelegate::register_lua_engine();
        lua::setRefusalObserver([this](const std::string&) { ++refusals_; });
        setGlobal("dead", Node::create());
        stepFrames();
        setGlobal("stranger", Integer::create(1));
    }
    ~SweepTest() override { lua::setRefusalObserver({}); }

    static std::string tableOf(const BoundFunction& function) { return function.module + "." + function.table; }

    void expectRefused(const BoundFunction& function, const std::string& self, std::vector<std::string> arguments) {
        if (function.overloads.front().receiver != Receiver::kNone) arguments.insert(arguments.begin(), self);
        const std::string call =
            fmt::format("{}['{}']({})", tableOf(function), function.name, fmt::join(arguments, ", "));
        const int before = refusals_;
        EXPECT_EQ(run("return " + call), "") << call;
        EXPECT_EQ(refusals_, before + 1) << call;
    }

    /// Arguments that the overload accepts, so that only the object is wrong.
    static std::vector<std::string> fittingArguments(const Overload& overload) {
        std::vector<std::string> arguments;
        for (const lua::Acceptor accepts : overload.parameters) {
            const auto* fitting = std::find_if(std::begin(kSamples), std::end(kSamples),
                                               [&](const char* sample) { return isAccepted(accepts, sample); });
            arguments.emplace_back(fitting == std::end(kSamples) ? "nil" : *fitting);
        }
        return arguments;
    }

    static bool isAccepted(lua::Acceptor accepts, const std::string& expression) {
        lua_State* L = lua::state();
        run("sample = " + expression);
        lua_getglobal(L, "sample");
        const bool accepted = accepts(L, lua_gettop(L));
        lua_pop(L, 1);
        return accepted;
    }

    /// Sets `living` to an object of the function's class, where one can be had without arguments.
    static void findLivingObject(const BoundFunction& function) {
        run(fmt::format(R"(
            local class = {}
            if class ~= sampledClass then
                local build = rawget(class, "new") or rawget(class, "create")
                sampledClass, living = class, build and build(class)
            end
        )",
                        tableOf(function)));
    }

    void sweepObjects(const BoundFunction& function, const Overload& overload) {
        const bool takesAnyRef = function.table == "Ref" || function.table == "Integer";
        for (const char* self : {"nil", "dead", "'text'", "{}", takesAnyRef ? "7" : "stranger"}) {
            expectRefused(function, self, fittingArguments(overload));
        }
    }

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

    void sweepCounts(const BoundFunction& function) {
        constexpr int kMostArguments = 10;
        for (int count = 0; count <= kMostArguments; ++count) {
            const auto takesCount = [count](const Overload& overload) {
                return count >= overload.requiredCount() &&
                       (overload.variadic || count <= static_cast<int>(overload.parameters.size()));
            };
            if (std::any_of(function.overloads.begin(), function.overloads.end(), takesCount)) continue;
            std::vector<std::string> arguments = fittingArguments(function.overloads.front());
            arguments.resize(count, "1");
            expectRefused(function, "living", arguments);
        }
    }

private:
    int refusals_ = 0;
};

TEST_F(SweepTest, EveryFunctionRefusesWrongObjectsCountsAndKinds) {
    ASSERT_FALSE(lua::boundFunctions().empty());
    for (const BoundFunction& function : lua::boundFunctions()) {
        findLivingObject(function);
        sweepCounts(function);
        for (const Overload& overload : function.overloads) {
            if (overload.receiver == Receiver::kObject) sweepObjects(function, overload);
            sweepKinds(function, overload);
        }
    }
}

}  // namespace
