#pragma once

#include <string>
#include <vector>

#include "devserver/features/PvP.h"

namespace devserver::pvp {

/// One attack on a player's base, as its owner's reports tell it.
struct Report {
    int64_t time = 0;
    int attackerUid = 0;
    std::string nickname;
    /// kLadder or kLoot.
    int type = kLadder;
    /// 0 the base held, 1 it fell.
    int state = 0;
    /// The attacker's new ranking after a ladder battle, or the gold that a raid took.
    int rankOrGold = 0;
    int wood = 0;
    int stone = 0;

    std::string record() const;
};

/// The attacks on a base, oldest first.
struct Reports {
    static constexpr auto kKey = "reports";
    std::vector<Report> list;
};

/// Tells the defender of an attack; only the latest are kept.
void addReport(Account& defender, Report report);

}  // namespace devserver::pvp
