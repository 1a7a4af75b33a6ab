/*
 * Runs as one of two programs: given only kGameArgument it serves a journey and returns that
 * result as the exit code, and otherwise it plays each file named on the command line.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "tests/driver/Channel.h"
#include "tests/driver/game/Game.h"
#include "tests/driver/runner/Journey.h"

int main(int argc, char** argv) try {
    if (argc == 2 && argv[1] == std::string_view(driver::kGameArgument)) return driver::serveJourney();
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print(stderr,
                   "usage: journey FILE.lua...\nPlays each journey; docs/journeys.md tells how to write one.\n");
        return EXIT_FAILURE;
    }

    bool passed = true;
    // play() stands before `passed` so that a failed journey does not short-circuit the ones after
    // it. An exception does end the run, in the handler below.
    for (int i = 1; i < argc; ++i) passed = driver::Journey(argv[i]).play() && passed;
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "journey: {}\n", error.what());
    return EXIT_FAILURE;
}
