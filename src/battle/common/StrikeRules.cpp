/*
 * Works out the damage of strikes and skills from the numbers it is given; the rolls come from the
 * caller, so equal input gives equal results.
 */
#include "battle/common/StrikeRules.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr float kLeastDamage = 1;

float afterDefence(int damage, int type, const Guard& guard) {
    const float defence = type == kDamagePhysical ? guard.defence : type == kDamageMagic ? guard.magicDefence : 0;
    return std::max(static_cast<float>(damage) - defence, kLeastDamage);
}

int percentOf(int amount, int percent) {
    return static_cast<int>(int64_t{amount} * percent / 100);
}

}  // namespace

StrikeOutcome resolveStrike(const Strike& strike, const Guard& guard, float critRoll, float hitRoll) {
    // A hit of 10 against a dodge of 30 lands on rolls up to 80.
    const bool hits = hitRoll <= static_cast<float>(strike.hit + 100 - guard.dodge);
    return {.damage = afterDefence(hits ? strike.damage : 0, strike.type, guard),
            .critical = critRoll < static_cast<float>(strike.crit - guard.antiCrit)};
}

float skillDamage(int value, int type, const Guard& guard) {
    // A share of 15 on 240 hit points makes 36, and no defence is taken off it.
    if (type == kDamageShareOfCurrent) value = percentOf(guard.hp, value);
    if (type == kDamageShareOfFull) value = percentOf(guard.fullHp, value);
    return afterDefence(value, type, guard);
}
