#include "tests/driver/runner/AccountWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace driver {

namespace {

// An answer that is ready before a frame is taken in by the receive pass of that frame or the next.
constexpr int kDeliveryFrames = 2;

bool refuses(const WatchedServer::Damage& damage) {
    if (!damage.reply) return false;
    const std::string& reply = *damage.reply;
    const size_t start = reply.find(';');
    // The game reads a code as a success only when it begins with a 0.
    return start == std::string::npos || reply.compare(start + 1, 1, "0") != 0;
}

/// Refused and cut answers can be judged; what a number made huge or negative does to the account is the game's to
/// decide.
bool judgeable(const WatchedServer::Damage& damage) {
    return refuses(damage) || damage.cutShort;
}

std::string changes(const Json& before, const Json& after) {
    std::string text;
    for (const auto& [key, value] : after.items()) {
        if (before.value(key, Json()) != value)
            text += fmt::format(" {} {} → {}", key, before.value(key, Json()).dump(), value.dump());
    }
    return text;
}

}  // namespace

std::vector<std::string> AccountWatch::afterFrame(WatchedServer& server, const Look& look) {
    std::vector<std::string> problems;
    std::vector<WatchedServer::Damage> fresh = server.damages(damagesSeen_);
    damagesSeen_ += fresh.size();
    const size_t traffic = server.trafficCount();
    const bool others = traffic - std::exchange(trafficSeen_, traffic) > fresh.size();
    std::erase_if(fresh, [](const WatchedServer::Damage& damage) { return !damage.reply; });
    if (before_ && others) crowded_ = true;

    if (before_ && --framesLeft_ <= 0) {
        const Json after = look();
        problems = judge(server, after);
        before_.reset();
        damages_.clear();
    }
    if (fresh.empty()) return problems;
    if (!before_) {
        before_ = look();
        crowded_ = others;
    }
    damages_.insert(damages_.end(), fresh.begin(), fresh.end());
    framesLeft_ = kDeliveryFrames;
    return problems;
}

std::vector<std::string> AccountWatch::judge(WatchedServer& server, const Json& after) const {
    const Json& before = *before_;
    // Some answers may change the account as they please. A sign-out, or another sign-in, replaces the account.
    if (before == after || crowded_ || !std::ranges::all_of(damages_, judgeable)) return {};
    if (before.value("uid", Json()) != after.value("uid", Json())) return {};
    std::string commands;
    for (const WatchedServer::Damage& damage : damages_) commands += (commands.empty() ? "" : ", ") + damage.command;

    if (std::ranges::all_of(damages_, refuses)) {
        return {fmt::format("the account changed on the refused answer to {}:{}", commands, changes(before, after))};
    }
    const Json accounts = server.watchedAccounts();
    for (const auto& [name, account] : accounts.items()) {
        // An account that the journey's world does not have is null.
        if (!account.is_object() ||
            account.value("uid", Json()).dump() != after.value("uid", Json()).get<std::string>())
            continue;
        std::string madeUp;
        for (const auto& [key, value] : after.items()) {
            const Json held = account.value(key, Json());
            if (key != "uid" && before.value(key, Json()) != value && value != held)
                madeUp += fmt::format(" {} {}", key, held.dump());
        }
        if (!madeUp.empty()) {
            return {fmt::format("the account took made-up values from the cut answer to {}:{}; {} holds{}", commands,
                                changes(before, after), name, madeUp)};
        }
    }
    return {};
}

}  // namespace driver
