// From the start of the process to the drawn login menu (start/main.cpp), against a bare GL window's first frame.

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "bench/Swarm.h"
#include "devserver/Server.h"
#include "tests/support/Paths.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kRounds = 9;

// Gives the wall time from the spawn until the child has exited, so both programs must leave as
// soon as their frame is drawn.
double millisecondsToRun(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These point into the words of command, which must not change until the child is started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t silence;
    posix_spawn_file_actions_init(&silence);
    // Drops what the child prints, such as the bare window's memory figure; its errors still show.
    posix_spawn_file_actions_addopen(&silence, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const auto started = Stopwatch::now();
    pid_t child = 0;
    // Stays -1 if the spawn fails, so the one check below catches that as well as a non-zero exit
    // or a signal.
    int status = -1;
    if (posix_spawn(&child, arguments[0], &silence, nullptr, arguments.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&silence);
    if (status != 0) throw std::runtime_error(command[0] + " failed");
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - started).count();
}

}  // namespace

int main() {
    // Declared before the server, so that the folder outlives it.
    const test::TempDir home;
    const devserver::Server server({.data = {test::dataDir()}, .home = home.path()});
    std::vector<double> game;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        // The two take turns, so a change of load touches both; the median of 9 rounds is the
        // fifth smallest.
        bare.push_back(millisecondsToRun({test::binaryDir() / "bare_window"}));
        game.push_back(millisecondsToRun(
            {test::binaryDir() / "start_game", server.overlayFolder(), test::dataDir(), home.path()}));
    }
    fmt::print("start_ms {:.0f} ms\n", bench::median(game));
    fmt::print("start_vs_bare_window {:.2f} x\n", bench::median(game) / bench::median(bare));
}
