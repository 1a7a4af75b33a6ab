#pragma once

#include <chrono>

namespace engine {

/// How the game ends when it is told to from outside (SIGTERM, SIGINT, SIGHUP). The main loop and any script that is
/// running see the request and end, so the game shuts down as if its window was closed. Some scripts cannot be
/// stopped (one inside a single library call, such as a pattern search that backtracks for ever), so a game that
/// has not ended within `kQuitGrace` is ended at once, as is one that is told a second time.
void handleQuitSignals();

/// Whether one of those signals has come.
bool quitRequested();

inline constexpr std::chrono::seconds kQuitGrace{5};

}  // namespace engine
