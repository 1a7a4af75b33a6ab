/*
 * Turns a server's reward string into a `struct_gain`, where the kind decides what the amount
 * means.
 */
#include "battle/BattleTypes.h"

#include "core/GameTypes.h"
#include "model/replies/CampaignReplies.h"

struct_gain struct_gain::parse(std::string_view text) {
    const GainRecord record = GainRecord::read(text);
    struct_gain gain{.kind = record.kind, .mid = record.id};
    // Here the amount is a level, and a missing one becomes 0. Gold or diamonds without an amount
    // keep the default of 1, as do all other kinds.
    if (gain.kind == kItemHero || gain.kind == kItemSoldier) {
        gain.amount = record.amount.value_or(0);
        gain.star = record.star;
    } else if ((gain.kind == kItemGold || gain.kind == kItemDiamond) && record.amount) {
        gain.count = gain.amount = *record.amount;
    }
    return gain;
}
