/*
 * Reads what became of a piece of gear after it was worn, merged or upgraded. Ids are read as long
 * integers to fill their 64-bit members, levels and money as plain ones.
 */
#include "model/replies/GearReplies.h"

#include "core/Reply.h"

namespace {

enum PutOnField { kPutOnGear = 1, kPutOnHero, kPutOnTakenOff };
enum MergeField { kMergedGear = 1 };
enum UpgradeField { kUpgradedGear = 1, kUpgradeLevel, kUpgradeGold, kUpgradeDiamonds };

}  // namespace

PutOnGearReply PutOnGearReply::read(const Reply& reply) {
    // All four fields are required, because a missing id would read as 0 and pass for "none".
    return {.code = reply.code(kPutOnTakenOff + 1),
            .gearId = reply.longInteger(kPutOnGear),
            .heroId = reply.longInteger(kPutOnHero),
            .takenOffId = reply.longInteger(kPutOnTakenOff)};
}

MergeGearReply MergeGearReply::read(const Reply& reply) {
    return {.code = reply.code(kMergedGear + 1), .gearId = reply.longInteger(kMergedGear)};
}

UpgradeGearReply UpgradeGearReply::read(const Reply& reply) {
    // The diamonds are field 4, so a success needs 5 fields.
    return {.code = reply.code(kUpgradeDiamonds + 1),
            .gearId = reply.longInteger(kUpgradedGear),
            .level = reply.integer(kUpgradeLevel),
            .gold = reply.integer(kUpgradeGold),
            .diamonds = reply.integer(kUpgradeDiamonds)};
}
