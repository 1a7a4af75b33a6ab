#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/bag/Reward.h"

class Reply;

/// The answer to "pvpbattleend": the arenas' ranking and battles left, the account's totals, and what the battle
/// gained, the defender's share and the system's apart.
struct PvPBattleEndReply {
    /// A success cut before its last gain reads as a network failure.
    int code = 0;
    int ranking = 0;
    int ladderBattlesLeft = 0;
    int lootBattlesLeft = 0;
    int honor = 0;
    int gold = 0;
    int diamonds = 0;
    int wood = 0;
    int stone = 0;
    int honorGained = 0;
    int goldGained = 0;
    /// Not read: the server sends 0 here.
    int spare = 0;
    int woodGained = 0;
    int stoneGained = 0;
    int systemGold = 0;
    /// Not read: the server sends 0 here.
    int systemSpare = 0;
    int systemWood = 0;
    int systemStone = 0;

    static PvPBattleEndReply read(const Reply& reply);
};

/// The answer to "resetpvpcd": which arena's cool-down was bought off (0 the ladder, 1 loot), and the diamonds left.
struct ResetPvPCooldownReply {
    /// A success cut before the diamonds reads as a network failure.
    int code = 0;
    int arena = 0;
    int diamonds = 0;

    static ResetPvPCooldownReply read(const Reply& reply);
};

/// The answer to "loadpvprank": the player's own ranking, and a record for each player on the ladder's list.
struct PvPRankReply {
    /// A success cut before its count reads as a network failure.
    int code = 0;
    int ranking = 0;
    /// Every record that the count announces came.
    bool whole = false;
    std::vector<std::string> players;

    static PvPRankReply read(const Reply& reply);
};

/// The answers to "loadpvptargets" and "loadloottargets": the battles left today in each arena, the seconds of the
/// arena's cool-down, and a record for each player who may be attacked.
struct PvPTargetsReply {
    /// A success cut before its count reads as a network failure.
    int code = 0;
    int ladderBattlesLeft = 0;
    int lootBattlesLeft = 0;
    int cooldown = 0;
    /// Every record that the count announces came.
    bool whole = false;
    std::vector<std::string> targets;

    static PvPTargetsReply read(const Reply& reply);
};

/// The answer to "pvplottery": the card that the player drew, and what lay under each card.
struct PvPLotteryReply {
    /// A success without the drawn card reads as a network failure.
    int code = 0;
    int drawn = 0;
    /// In the order of the cards, as far as they came; empty for a card whose record is too short to name a reward.
    std::vector<std::optional<Reward>> cards;

    static PvPLotteryReply read(const Reply& reply);
};
