// script_call_us: running the archer's attack script and then calling its "playAttack", as every hit does.

#include <fmt/core.h>

#include <vector>

#include "app/AppDelegate.h"
#include "battle/attack/Attack.h"
#include "battle/attack/AttackFactory.h"
#include "bench/Swarm.h"
#include "engine/actions/ActionManager.h"
#include "engine/services/Files.h"
#include "tests/support/Paths.h"

namespace {

constexpr int kRounds = 15;
constexpr int kCallsPerRound = 2000;
constexpr int kArcher = 3;

}  // namespace

int main() {
    // The game's own start-up: without it no script sees the game's classes.
    AppDelegate::installHooks();
    bench::countScriptErrors();
    // As in the game, the script is found only after the download folder has been searched.
    const test::TempDir downloads;
    engine::files::setSearchPaths({downloads.path().string(), test::dataDir().string()});

    const RefPtr<Attack> attack = AttackFactory::createAttack(Soldier::create(kArcher, 1, 1));
    if (!attack || bench::scriptErrors() > 0) {
        fmt::print(stderr, "the archer's attack script did not start\n");
        return 1;
    }
    attack->setTarget(TargetUnit::create(TargetUnit::kEmptyType, 3));

    std::vector<double> samples;
    samples.reserve(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        samples.push_back(bench::cpuMilliseconds([&] {
            for (int call = 0; call < kCallsPerRound; ++call) {
                attack->play();
                // As a frame would between hits: the actions that the call stopped go, and their callbacks with them.
                engine::ActionManager::getInstance().update(0);
                engine::drainAutoreleasePool();
            }
        }));
    }
    if (!attack->isCasting() || bench::scriptErrors() > 0) {
        fmt::print(stderr, "the archer's attack script failed {} times\n", bench::scriptErrors());
        return 1;
    }
    fmt::print("script_call_us {:.2f} us\n", bench::median(samples) * 1000 / kCallsPerRound);
}
