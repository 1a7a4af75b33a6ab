#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "engine/base/Quit.h"
#include "engine/lua/Limits.h"
#include "engine/lua/State.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Timer = std::chrono::steady_clock;

constexpr int kEndedByItself = 0;
constexpr int kScriptFinished = 1;

/// Runs the script in a game process of its own whose limits would let it run for minutes, tells that process to end
/// once the script runs, and gives how it ended and how long that took, or nothing when it had not ended in `patience`.
std::optional<std::pair<int, Timer::duration>> endWhileRunning(const char* script, Timer::duration patience) {
    int ready[2];
    if (pipe(ready) != 0) return std::nullopt;
    const pid_t game = fork();
    if (game == 0) {
        handleQuitSignals();
        lua::setLimits({.instructions = uint64_t{1} << 60, .seconds = 600, .bytes = size_t{256} << 20});
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
        const bool finished = lua::runText(script, "frozen");
        // Where the host would leave its main loop and shut down.
        _exit(!finished && quitRequested() ? kEndedByItself : kScriptFinished);
    }
    char byte = 0;
    [[maybe_unused]] const ssize_t got = read(ready[0], &byte, 1);
    close(ready[0]);
    close(ready[1]);
    std::this_thread::sleep_for(200ms);

    const Timer::time_point told = Timer::now();
    kill(game, SIGTERM);
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (Timer::now() - told > patience) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(20ms);
    }
    if (!WIFEXITED(status)) return std::pair{-1, Timer::now() - told};
    return std::pair{WEXITSTATUS(status), Timer::now() - told};
}

TEST(Quit, AGameFrozenInAScriptEndsWhenTold) {
    struct Case {
        const char* script;
        int code;
        Timer::duration within;
    };
    const Case cases[] = {
        {"while true do end", kEndedByItself, 1s},
        {"while true do pcall(function() while true do end end) end", kEndedByItself, 1s},
        {"while true do coroutine.resume(coroutine.create(function() while true do end end)) end", kEndedByItself, 1s},
        // One library call that backtracks for ever never reaches the point where a script can be stopped.
        {"string.find(string.rep('a', 60), string.rep('a?', 60) .. string.rep('a', 60))", 128 + SIGTERM,
         kQuitGrace + 2s},
    };
    for (const Case& tried : cases) {
        const auto ended = endWhileRunning(tried.script, tried.within + 5s);
        ASSERT_TRUE(ended) << tried.script << ": the game did not end";
        EXPECT_EQ(ended->first, tried.code) << tried.script;
        EXPECT_LT(ended->second, tried.within) << tried.script;
    }
}

}  // namespace
