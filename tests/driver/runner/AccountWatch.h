#pragma once

#include <functional>
#include <optional>

#include "tests/driver/Probe.h"
#include "tests/driver/runner/WatchedServer.h"

namespace driver {

/// While the server damages its answers, watches the game's account over the frames that take each damaged answer
/// in. A refused answer must leave the account as it was. One cut short may bring it only to what the server holds,
/// since a value read from a field that never came is made up.
class AccountWatch {
public:
    /// Gives the game's account (the "player" probe).
    using Look = std::function<Json()>;

    /// After each frame: the problems found, if a watch has ended.
    std::vector<std::string> afterFrame(WatchedServer& server, const Look& look);
    /// A new game process believes nothing of the old one.
    void forget() { before_.reset(); }

private:
    std::vector<std::string> judge(WatchedServer& server, const Json& after) const;

    size_t damagesSeen_ = 0;
    size_t trafficSeen_ = 0;
    std::optional<Json> before_;
    std::vector<WatchedServer::Damage> damages_;
    /// Another answer, or a request such as "loadall" that empties the account, came within the watch.
    bool crowded_ = false;
    int framesLeft_ = 0;
};

}  // namespace driver
