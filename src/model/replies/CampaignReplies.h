#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Reply.h"
#include "model/bag/Reward.h"

// The answers of the campaign's stages: starting a battle, sweeping, resetting an elite stage, the star chests and
// the revival in the trial tower. Each reads a success cut before its last fixed field, or inside the records of its
// list, as a network failure.

/// One gain record of a battle's drops, "kind,id[,amount[,star]]". A field that the record stops
/// before reads as 0, but for the amount.
struct GainRecord {
    /// An ITEM_TYPE.
    int kind = 0;
    int id = 0;
    /// Nothing when the record stops before it.
    std::optional<int> amount;
    int star = 0;

    static GainRecord read(std::string_view text);
};

/// "battlestart": what the battle will drop, one gain record each.
struct BattleStartReply {
    int code = 0;
    std::vector<std::string> gains;

    static BattleStartReply read(const Reply& reply);
};

/// "instantbattle": the runs made, the sweep cards left, the result laid out as a battle's end, and what the runs
/// dropped.
struct InstantBattleReply {
    int code = 0;
    int runs = 0;
    int sweepCards = 0;
    /// The fields that a battle's end would carry, its code first, for the result popup.
    Reply result{nullptr};
    std::vector<std::string> gains;

    static InstantBattleReply read(const Reply& reply);
};

/// "resetelitestage": the stage that can be fought again, its resets today, and the diamonds left.
struct ResetEliteReply {
    int code = 0;
    int chapter = 0;
    int stage = 0;
    int resetsToday = 0;
    int diamonds = 0;

    static ResetEliteReply read(const Reply& reply);
};

/// "loadstarrewardstatus": a bit for each of the chapter's chests that has been claimed, the first chest lowest.
struct StarChestStatusReply {
    int code = 0;
    int claimedMask = 0;

    static StarChestStatusReply read(const Reply& reply);
};

/// "getstarreward": the chest that opened and what it held.
struct StarChestReply {
    int code = 0;
    int chest = 0;
    std::vector<Reward> rewards;

    static StarChestReply read(const Reply& reply);
};

/// "trialrelive": what the revival left, in diamonds and in revival items.
struct TrialReliveReply {
    int code = 0;
    int diamonds = 0;
    int reviveItems = 0;

    static TrialReliveReply read(const Reply& reply);
};
