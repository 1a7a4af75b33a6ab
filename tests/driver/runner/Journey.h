#pragma once

#include <atomic>
#include <filesystem>

#include "tests/driver/runner/AccountWatch.h"
#include "tests/driver/runner/GameProcess.h"
#include "tests/driver/runner/WatchedServer.h"
#include "tests/support/Paths.h"

namespace driver {

/// One run of a journey file: its home folder, its server, its game and the clock that those two share. The words
/// that journeys use are built in tests/driver/lua on the few native calls here.
class Journey {
public:
    explicit Journey(std::filesystem::path file);

    /// Prints the outcome; true when the journey passed.
    bool play();

private:
    using Native = std::function<Json(const Json& arguments)>;

    void offerGameCalls();
    void offerServerCalls();

    void startWorld(const Json& options);
    void launch(Json options);
    bool step(int frames);
    /// Whether the server damages answers now, so that each frame is watched on its own.
    bool watchesAccount() const;
    /// Hands the damage that the journey asked for to the server.
    void applyDamage();
    /// Runs a probe, and throws when the game or the server has a problem that the journey has not allowed.
    Json ask(const std::string& probe, const Json& arguments);
    void raise(const std::vector<std::string>& problems);
    WatchedServer& server();
    int64_t now() const;

    std::filesystem::path file_;
    std::filesystem::path screens_;
    test::TempDir home_;
    std::vector<std::filesystem::path> data_;
    std::map<std::string, Native> natives_;
    std::vector<std::string> allowed_;
    /// While the server damages its answers, problems are kept for the journey to judge, not raised.
    std::optional<Json> damage_;
    std::vector<std::string> problems_;
    AccountWatch accountWatch_;
    std::vector<std::string> log_;
    std::atomic<int64_t> frames_ = 0;  // Since the epoch; the server's threads read it.
    std::optional<WatchedServer> server_;
    std::optional<GameProcess> game_;
};

}  // namespace driver
