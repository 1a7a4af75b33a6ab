/*
 * Reads the replies of the campaign's stages, some of fixed fields and some ending in a list of
 * drops or rewards. Fixed replies are checked by their number of fields, lists by `wholeListCode`,
 * which also looks inside the last record. Lists are filled with whatever came even when the code
 * turns into a failure, so callers must test `code` before they use them.
 */
#include "model/replies/CampaignReplies.h"

#include "engine/values/Array.h"
#include "model/replies/ListReply.h"

namespace {

// Starts at 0, since a record has no code before its fields as a reply has.
enum GainField { kKind, kId, kAmount, kStar };
enum BattleStartField { kStartGainCount = 1 };
/// From `kSweepResult` on, the reply is laid out like that of a battle's end from its field 1.
enum SweepField { kRuns = 1, kSweepCards, kSweepResult, kSweepGainCount = 16 };
enum ResetField { kResetChapter = 1, kResetStage, kResetsToday, kResetDiamonds };
enum ChestStatusField { kClaimedMask = 1 };
enum ChestField { kOpenedChest = 1, kChestRewardCount };
enum ReliveField { kReliveDiamonds = 1, kReviveItems };

}  // namespace

GainRecord GainRecord::read(std::string_view text) {
    const Record record(text);
    // The amount stays apart from 0 when it is missing: "1,20" gives nothing, while "1,20,0" gives
    // 0.
    return {.kind = record.integer(kKind),
            .id = record.integer(kId),
            .amount = record.has(kAmount) ? std::optional(record.integer(kAmount)) : std::nullopt,
            .star = record.integer(kStar)};
}

BattleStartReply BattleStartReply::read(const Reply& reply) {
    return {.code = wholeListCode(reply, kStartGainCount, kRewardFields), .gains = reply.list(kStartGainCount)};
}

InstantBattleReply InstantBattleReply::read(const Reply& reply) {
    // Rebuilds a battle's end: the code stays at 0 and field 3 moves to 1, so the merchant's flag
    // moves from 15 to 13. The gain count and its records follow from 14 on. When the list was
    // cut, only `code` below says so; the first field here is still the server's own.
    std::vector<std::string> result{reply.text(0)};
    for (int field = kSweepResult; field < reply.size(); ++field) result.push_back(reply.text(field));
    return {.code = wholeListCode(reply, kSweepGainCount, kRewardFields),
            .runs = reply.integer(kRuns),
            .sweepCards = reply.integer(kSweepCards),
            .result = engine::Array::createFromTexts(result),
            .gains = reply.list(kSweepGainCount)};
}

ResetEliteReply ResetEliteReply::read(const Reply& reply) {
    return {.code = reply.code(kResetDiamonds + 1),
            .chapter = reply.integer(kResetChapter),
            .stage = reply.integer(kResetStage),
            .resetsToday = reply.integer(kResetsToday),
            .diamonds = reply.integer(kResetDiamonds)};
}

StarChestStatusReply StarChestStatusReply::read(const Reply& reply) {
    // A mask of 5, binary 101, says that the first and third chests have been claimed.
    return {.code = reply.code(kClaimedMask + 1), .claimedMask = reply.integer(kClaimedMask)};
}

StarChestReply StarChestReply::read(const Reply& reply) {
    std::vector<Reward> rewards;
    // Parses the records before the list is checked, so a cut reply may leave some rewards here
    // beside a failure code.
    for (const std::string& text : reply.list(kChestRewardCount)) rewards.push_back(Reward::parse(text));
    return {.code = wholeListCode(reply, kChestRewardCount, kRewardFields),
            .chest = reply.integer(kOpenedChest),
            .rewards = rewards};
}

TrialReliveReply TrialReliveReply::read(const Reply& reply) {
    return {.code = reply.code(kReviveItems + 1),
            .diamonds = reply.integer(kReliveDiamonds),
            .reviveItems = reply.integer(kReviveItems)};
}
