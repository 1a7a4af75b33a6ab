#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "tests/driver/Channel.h"

namespace driver {

/// The game in a process of its own, so that a restart is a real one and a crash is only a failure.
class GameProcess {
public:
    GameProcess();
    /// Kills a game that has not quit.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Runs a probe and gives the game's whole answer. Throws when the game dies or is stuck.
    Json ask(const std::string& probe, const Json& arguments);
    /// Lets the game end by itself. Throws unless it ends well.
    void quit();

private:
    /// Waits for the process, aborting it if it is stuck, and says what went wrong; empty when nothing did.
    std::string reap();

    pid_t pid_ = 0;
    std::optional<Channel> channel_;
};

}  // namespace driver
