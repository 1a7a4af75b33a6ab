/*
 * Computes in double and narrows at the end, so large products do not overflow an int.
 */
#include "battle/attack/Damage.h"

#include <algorithm>
#include <limits>

namespace damage {

float finalAttack(const Fighter& soldier, const Fighter& hero, const Shares& shares, float spread) {
    const double own = soldier.strength;
    const double heros = hero.strength;
    double sum = own * shares.soldier + heros * shares.hero;
    // With strengths 100 and 50 and shares 100, 50, 10 and 5, a full agreement sums to 14750, or
    // 147.5 before the spread.
    if (soldier.race == hero.race) {
        sum += (own + heros) * shares.sameRace;
        if (soldier.attackType == hero.attackType) sum += (own + heros) * shares.sameRaceAndType;
    }
    return static_cast<float>(sum / 100 + own * spread);
}

int raised(double value, int bonus, int secondBonus) {
    using Limits = std::numeric_limits<int>;
    // The bonuses multiply: 200 with 10 and 20 gives 264.
    const double result = value * (100.0 + bonus) / 100 * (100.0 + secondBonus) / 100;
    return static_cast<int>(std::clamp<double>(result, Limits::min(), Limits::max()));
}

}  // namespace damage
