/*
 * Works out texts, prices and sort keys from a piece of gear and the configuration, and keeps no
 * state. The keys pack several ranks into one number, and comesFirst uses them to order the pieces
 * of one wearer.
 */
#include "roster/gear/GearRules.h"

#include "core/Configs.h"
#include "core/Format.h"
#include "model/bag/Gear.h"
#include "model/bag/GearFragment.h"

namespace gear_rules {

namespace {
constexpr int64_t kMergeableWeight = 1'000'000;
constexpr int64_t kStarWeight = 100'000;
constexpr int64_t kLevelWeight = 1'000;
constexpr int64_t kPositionWeight = 100;
}  // namespace

std::string statText(const Gear& gear, int index) {
    const int value = gear.getPropertyValue(index, false);
    if (index > 0 && value < 1) return {};
    return formatText("%s+%d", gear.getPropertyName(index, false), value);
}

int sellPrice(const Gear& gear) {
    return configs()->getGearSellPrice(gear.getPosition(), gear.getStar(), gear.getLevel());
}

int upgradeCost(const Gear& gear, int level) {
    return configs()->getGearUpgradeCost(gear.getPosition(), gear.getStar(), level);
}

// The total already covers the level after target, which is why the next cost is that of target +
// 2. With level 3, player level 10, gold 100 and costs 30, 40 and 50 for levels 4 to 6, the totals
// run 30, 70, 120 and the result is 5.
int affordableLevel(int level, int playerLevel, int gold, const std::function<int(int)>& costOfLevel) {
    int total = costOfLevel(level + 1);
    int target = level;
    while (target < playerLevel && gold > total) {
        const int next = costOfLevel(target + 2);
        ++target;
        if (next < 0) break;
        total += next;
    }
    return target;
}

// Star 3, level 20, position 2 and mid 45 give 320245. The ranks stay apart while level is below
// 100 and position * 100 + mid below 1000.
int64_t gearKey(const Gear& gear) {
    return gear.getStar() * kStarWeight + gear.getLevel() * kLevelWeight + gear.getPosition() * kPositionWeight +
           gear.getMid();
}

int64_t fragmentKey(const GearFragment& fragment) {
    return (fragment.getAmount() >= fragment.getMergeNum() ? kMergeableWeight : 0) + gearKey(fragment);
}

bool comesFirst(const Gear& a, const Gear& b, int64_t activeHeroId) {
    if (a.getHeroId() == b.getHeroId()) return gearKey(a) > gearKey(b);
    if (a.getHeroId() == activeHeroId) return true;
    if (b.getHeroId() == activeHeroId) return false;
    return a.getHeroId() > b.getHeroId();
}

}  // namespace gear_rules
