#pragma once

#include <cstdint>
#include <string>

#include "model/AccountChanges.h"

class Reply;

/// The answer to "battleend": the account's totals and progress after the battle, and whether the secret merchant
/// waits. A sweep's answer carries the same fields after its own.
struct BattleEndReply {
    /// A success cut before the elite stage reads as a network failure; the merchant's flag may be missing.
    int code = 0;
    /// Not read: the player's user id.
    std::string uid;
    int level = 0;
    int exp = 0;
    int energy = 0;
    int gold = 0;
    int diamonds = 0;
    /// The last recovery of energy, on the server's clock.
    int64_t lastRecovery = 0;
    int normalChapter = 0;
    int normalStage = 0;
    int eliteChapter = 0;
    int eliteStage = 0;
    /// Not read: the server sends 0 here.
    int spare = 0;
    bool merchant = false;

    static BattleEndReply read(const Reply& reply);
    /// The reply's text, for a battle that the game answers itself.
    std::string text() const;

    account::BattleResult result() const;
};
