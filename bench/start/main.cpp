// Plays as `hero` does, in real time, until the login menu's start button has been drawn, and exits at once. It
// loads only what `hero` loads, so that the start bench times the game's start and nothing of its own.
//
// usage: start_game OVERLAY DATA HOME

#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "desktop/Host.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kLongestStartInFrames = 600;

bool holds(const engine::Node* node, std::string_view name) {
    if (!node) return false;
    return node->getName() == name ||
           std::ranges::any_of(node->getChildren(), [&](const engine::Node* child) { return holds(child, name); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return EXIT_FAILURE;
    desktop::Host host({.account = "veteran", .data = {argv[1], argv[2]}, .home = argv[3]});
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
