/*
 * Settles a single blow and times skill casts with plain functions that keep no state. The caller
 * passes in the rolls, so the same input gives the same result.
 */
#include "battle/enemy/FoeRules.h"

#include <algorithm>

namespace foe_rules {

namespace {

constexpr int kHitsPerSecondOfDelay = 3;
constexpr int kLongestDelay = 5;

}  // namespace

Wound resolveBlow(const Blow& blow, const Guard& guard, float critRoll, float hitRoll) {
    // A hit rate of 20 against a dodge of 30 lands on rolls up to 90.
    const bool lands = hitRoll <= static_cast<float>(blow.hitRate) + 100 - static_cast<float>(guard.dodge);
    const bool critical = critRoll < static_cast<float>(blow.critRate) - static_cast<float>(guard.antiCrit);

    const float pastDefence = static_cast<float>(lands ? blow.damage : 0) - static_cast<float>(guard.defence);
    const float reduced = pastDefence * blow.factor * (100 - static_cast<float>(guard.reductionPercent)) / 100;
    // The floor comes before the doubling, so a critical hit on an absolute guard costs 2.
    const float loss = guard.absolute ? 1 : std::max(1.0f, reduced);
    return {critical ? 2 * loss : loss, !lands ? kDodged : critical ? kCritical : kPlain};
}

int raisedBy(int value, int percent) {
    return static_cast<int>(value * (percent + 100.0) / 100);
}

float delayedCastTicks(int hits, float castSeconds) {
    if (castSeconds <= 0) return kCastTicks;
    // Whole division drops leftover hits: 7 hits on a 4-second cast delay it 2 seconds, giving 150
    // ticks.
    const int delay = std::min(hits / kHitsPerSecondOfDelay, kLongestDelay);
    return kCastTicks + static_cast<float>(delay) / castSeconds * kCastTicks;
}

bool beginsSecond(int tick, float castSeconds) {
    if (castSeconds <= 0) return false;
    const float ticksPerSecond = kCastTicks / castSeconds;
    const int second = static_cast<int>(static_cast<float>(tick) / ticksPerSecond);
    // With a 3-second cast a second is 33.3 ticks, so tick 34 begins one and tick 35 does not.
    return second >= 1 && static_cast<float>(tick - 1) < static_cast<float>(second) * ticksPerSecond;
}

}  // namespace foe_rules
