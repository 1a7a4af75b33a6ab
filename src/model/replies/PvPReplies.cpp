/*
 * Converts the arena replies into plain values by the positions in the enums. Each `read` asks for
 * the code with the number of fields that a success must have, which is the last required position
 * plus one because the code itself stands at 0. Lists are judged apart from the code, through
 * `whole`, and the lottery's cards, which have no count, run to the end of the reply.
 */
#include "model/replies/PvPReplies.h"

#include "core/Reply.h"

namespace {

// The order is the wire order. The spare entries must stay, since removing one would shift each
// field after it.
enum EndField {
    kRanking = 1,
    kLadderBattlesLeft,
    kLootBattlesLeft,
    kHonor,
    kGold,
    kDiamonds,
    kWood,
    kStone,
    kHonorGained,
    kGoldGained,
    kSpare,
    kWoodGained,
    kStoneGained,
    kSystemGold,
    kSystemSpare,
    kSystemWood,
    kSystemStone,
};

enum RankField { kOwnRanking = 1, kRankCount };
enum TargetsField { kTargetsLadderLeft = 1, kTargetsLootLeft, kTargetsCooldown, kTargetCount };
enum CooldownField { kArena = 1, kCooldownDiamonds };
enum LotteryField { kDrawn = 1, kLotterySpare, kFirstCard };
/// A card's record names at least a kind and an id.
constexpr int kCardFields = 2;

}  // namespace

PvPBattleEndReply PvPBattleEndReply::read(const Reply& reply) {
    // The last gain stands at 17, so a success needs 18 fields.
    return {.code = reply.code(kSystemStone + 1),
            .ranking = reply.integer(kRanking),
            .ladderBattlesLeft = reply.integer(kLadderBattlesLeft),
            .lootBattlesLeft = reply.integer(kLootBattlesLeft),
            .honor = reply.integer(kHonor),
            .gold = reply.integer(kGold),
            .diamonds = reply.integer(kDiamonds),
            .wood = reply.integer(kWood),
            .stone = reply.integer(kStone),
            .honorGained = reply.integer(kHonorGained),
            .goldGained = reply.integer(kGoldGained),
            .spare = reply.integer(kSpare),
            .woodGained = reply.integer(kWoodGained),
            .stoneGained = reply.integer(kStoneGained),
            .systemGold = reply.integer(kSystemGold),
            .systemSpare = reply.integer(kSystemSpare),
            .systemWood = reply.integer(kSystemWood),
            .systemStone = reply.integer(kSystemStone)};
}

PvPRankReply PvPRankReply::read(const Reply& reply) {
    // The code vouches for the reply up to the count at 2. A list cut after that leaves the code
    // as it is and shows in `whole`.
    return {.code = reply.code(kRankCount + 1),
            .ranking = reply.integer(kOwnRanking),
            .whole = reply.holdsWholeList(kRankCount),
            .players = reply.list(kRankCount)};
}

PvPTargetsReply PvPTargetsReply::read(const Reply& reply) {
    return {.code = reply.code(kTargetCount + 1),
            .ladderBattlesLeft = reply.integer(kTargetsLadderLeft),
            .lootBattlesLeft = reply.integer(kTargetsLootLeft),
            .cooldown = reply.integer(kTargetsCooldown),
            .whole = reply.holdsWholeList(kTargetCount),
            .targets = reply.list(kTargetCount)};
}

ResetPvPCooldownReply ResetPvPCooldownReply::read(const Reply& reply) {
    return {.code = reply.code(kCooldownDiamonds + 1),
            .arena = reply.integer(kArena),
            .diamonds = reply.integer(kCooldownDiamonds)};
}

PvPLotteryReply PvPLotteryReply::read(const Reply& reply) {
    PvPLotteryReply lottery{.code = reply.code(kDrawn + 1), .drawn = reply.integer(kDrawn)};
    // Cards start at 3, so a reply of 6 fields gives three of them.
    for (int field = kFirstCard; field < reply.size(); ++field) {
        const Record card = reply.record(field);
        // A short record still takes a place in the list, so that card i is always the one from
        // position 3 + i. Skipping it would move the later rewards under the wrong cards.
        lottery.cards.push_back(card.size() >= kCardFields ? std::optional(Reward::parse(reply.text(field)))
                                                           : std::nullopt);
    }
    return lottery;
}
