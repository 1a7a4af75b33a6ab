#pragma once

/// The formulas of a soldier's attack. Bonuses and shares are percentages.
namespace damage {

/// One side of an attack: the soldier with its damage, or the hero with its attack.
struct Fighter {
    int strength = 0;
    int race = 0;
    int attackType = 0;
};

/// How much each side adds to an attack.
struct Shares {
    int soldier = 0;
    int hero = 0;
    /// Of both together, when they are of one race, and again when their attack types agree as well.
    int sameRace = 0;
    int sameRaceAndType = 0;
};

/// `spread` is the random factor drawn for the soldier's own damage.
float finalAttack(const Fighter& soldier, const Fighter& hero, const Shares& shares, float spread);
/// The value with one or two bonuses on top, cut to an integer.
int raised(double value, int bonus, int secondBonus = 0);

}  // namespace damage
