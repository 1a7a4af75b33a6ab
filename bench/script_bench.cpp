// script_call_us: running an attack-sized script file and then calling one of its functions, as every attack does.

#include <fmt/core.h>

#include <string>
#include <vector>

#include "bench/Swarm.h"
#include "core/LuaDelegate.h"
#include "engine/scene/Node.h"
#include "engine/services/Files.h"
#include "tests/support/Paths.h"

namespace {

constexpr int kRounds = 15;
constexpr int kCallsPerRound = 2000;
constexpr int kOtherFunctions = 12;

constexpr const char* kMeasuredFunction = R"(
function playAttack(sprite)
    local act, from = engine.act, sprite:getPosition()
    sprite:stopAllActions()
    sprite:runAction(act.sequence(act.moveTo(0.3, engine.point(from.x, 300)), act.call(function() end)))
    return sprite:getNumberOfRunningActions()
end
)";

std::string attackScript() {
    std::string source = kMeasuredFunction;
    for (int i = 0; i < kOtherFunctions; ++i) source += fmt::format("function step{}(attack) return attack end\n", i);
    return source;
}

}  // namespace

int main() {
    // As in the game, the script is found only after the download folder has been searched.
    const test::TempDir downloads;
    const test::TempDir shipped;
    shipped.write("attack.lua", attackScript());
    engine::files::setSearchPaths({downloads.path().string(), shipped.path().string()});
    LuaDelegate::register_lua_engine();

    const engine::RefPtr<engine::Node> sprite = engine::Node::create();
    std::vector<double> samples;
    int started = 0;
    for (int round = 0; round < kRounds; ++round) {
        samples.push_back(bench::cpuMilliseconds([&] {
            for (int call = 0; call < kCallsPerRound; ++call) {
                started += LuaDelegate::lua_direct_call_ret_int_func("attack.lua", "playAttack", {sprite.get()});
                engine::drainAutoreleasePool();
            }
        }));
    }
    if (started != kRounds * kCallsPerRound) return 1;
    fmt::print("script_call_us {:.2f} us\n", bench::median(samples) * 1000 / kCallsPerRound);
}
