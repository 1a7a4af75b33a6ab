// From the start of the process to the drawn login menu, against a bare GL window's first frame.

#include <GLES2/gl2.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "bench/Swarm.h"
#include "desktop/Host.h"
#include "devserver/Server.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Paths.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kRounds = 9;
constexpr int kLongestStartInFrames = 600;

bool holds(const engine::Node* node, std::string_view name) {
    if (!node) return false;
    return node->getName() == name ||
           std::ranges::any_of(node->getChildren(), [&](const engine::Node* child) { return holds(child, name); });
}

/// Plays as `hero` does, in real time, until the start button has been drawn.
[[noreturn]] void startGame(const char* overlay, const char* home) {
    desktop::Host host({.account = "veteran", .data = {overlay, test::dataDir()}, .home = home});
    std::string error;
    const auto window = engine::Window::open({.offscreen = true}, error);
    if (!window) _exit(EXIT_FAILURE);
    host.launch();

    engine::Director* director = engine::Director::getInstance();
    const auto launched = Stopwatch::now();
    for (int frame = 1; frame < kLongestStartInFrames; ++frame) {
        director->step();
        const bool ready = holds(director->getRunningScene(), "startButton");
        const auto due = launched + std::chrono::duration<float>(frame * engine::Director::kFrameSeconds);
        if (!ready && Stopwatch::now() > due) continue;  // Like the real loop, catch up before drawing again.
        window->draw();
        glFinish();
        if (ready) _exit(EXIT_SUCCESS);
        std::this_thread::sleep_until(due);
    }
    _exit(EXIT_FAILURE);
}

double millisecondsToRun(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t silence;
    posix_spawn_file_actions_init(&silence);
    posix_spawn_file_actions_addopen(&silence, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const auto started = Stopwatch::now();
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, arguments[0], &silence, nullptr, arguments.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&silence);
    if (status != 0) throw std::runtime_error(command[0] + " failed");
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - started).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) startGame(argv[1], argv[2]);

    const test::TempDir home;
    const devserver::Server server({.data = {test::dataDir()}, .home = home.path()});
    std::vector<double> game;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(millisecondsToRun({test::binaryDir() / "bare_window"}));
        game.push_back(millisecondsToRun({test::binaryDir() / "start_bench", server.overlayFolder(), home.path()}));
    }
    fmt::print("start_ms {:.0f} ms\n", bench::median(game));
    fmt::print("start_vs_bare_window {:.2f} x\n", bench::median(game) / bench::median(bare));
}
