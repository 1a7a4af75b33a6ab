/*
 * Builds another player's team and buildings from a reply that holds three lists in a row,
 * soldiers, gear and buildings, each behind its own count. No list's place is known until the one
 * before it has been measured, so they must be taken in this order. `nextField` carries the end of
 * the last one to `DefenderBaseReply`, which finds the gains there.
 */
#include "model/replies/Defender.h"

#include "core/Reply.h"
#include "model/replies/BaseReplies.h"

namespace {

enum Field { kBattleType = 1, kUid, kNickname, kHeroMid, kHeroStar, kHeroLevel, kSoldierCount };
enum GainField { kHonor, kGold, kSpare, kWood, kStone };

}  // namespace

// Needs only field 1, so it still answers when a cut list makes `read` return nothing.
int Defender::battleTypeIn(const Record& reply) {
    return reply.integer(kBattleType);
}

std::optional<Defender> Defender::read(const Record& reply) {
    // With 2 soldiers, 1 piece of gear and 3 buildings, the counts stand in fields 7, 10 and 12,
    // and the index ends at 16.
    int field = kSoldierCount;
    const auto soldierRecords = takeWholeList(reply, field);
    const auto gearRecords = takeWholeList(reply, field);
    const auto buildingRecords = takeWholeList(reply, field);
    // A failed list leaves the index on its count, which makes the later lists meaningless; hence
    // all three are tested before anything is built.
    if (!soldierRecords || !gearRecords || !buildingRecords) return std::nullopt;

    Defender defender;
    defender.battleType = reply.integer(kBattleType);
    defender.uid = reply.integer(kUid);
    defender.nickname = reply.freeText(kNickname);
    defender.nextField = field;
    // A hero id of 0 means no hero, and `garrison` then hands over nothing.
    if (const int mid = reply.integer(kHeroMid); mid != 0) {
        defender.hero = Hero::create(mid, reply.integer(kHeroStar), reply.integer(kHeroLevel));
    }
    // Records beyond the last slot are ignored, and slots without a record stay empty.
    for (size_t slot = 0; slot < std::min(defender.soldiers.size(), soldierRecords->size()); ++slot) {
        defender.soldiers[slot] = SoldierModel::createWithSimpleString((*soldierRecords)[slot]);
    }
    for (const std::string& text : *gearRecords) {
        const Record gear(text);
        defender.gears.emplace_back(Gear::create(gear.integer(0), gear.integer(1), 0, 0));
    }
    for (const std::string& text : *buildingRecords)
        defender.buildings.emplace_back(TowerModel::createWithString(text));
    return defender;
}

DefenderBaseReply DefenderBaseReply::read(const Reply& reply) {
    std::optional<Defender> defender = Defender::read(reply);
    // Without a defender, the gains are looked for past the end, so a success fails the length
    // check. With gains from field 16, a success needs 21 fields.
    const int gains = defender ? defender->nextField : reply.size() + 1;
    return {.code = reply.code(gains + kStone + 1),
            .defender = std::move(defender),
            .honor = reply.integer(gains + kHonor),
            .gold = reply.integer(gains + kGold),
            .spare = reply.integer(gains + kSpare),
            .wood = reply.integer(gains + kWood),
            .stone = reply.integer(gains + kStone)};
}
