#pragma once

/// How the hero's defences apply to a strike. Any other value deals the damage unchanged.
enum DamageType : int {
    kDamagePhysical = 1,
    kDamageMagic = 2,
    /// The damage is a percentage of the hit points that the hero has left, or of the full ones.
    kDamageShareOfCurrent = 3,
    kDamageShareOfFull = 4,
};

/// A plain attack of a demon or tower, with its one-strike bonuses included.
struct Strike {
    int damage = 0;
    int type = 0;
    int crit = 0;
    int hit = 0;
};

/// The hero as a strike finds it. The defences include the battle's factor.
struct Guard {
    float defence = 0;
    float magicDefence = 0;
    int dodge = 0;
    int antiCrit = 0;
    int hp = 0;
    int fullHp = 0;
};

struct StrikeOutcome {
    /// Before a critical strike doubles it; at least 1, even for a miss.
    float damage = 0;
    bool critical = false;
};

/// The rolls are percentages.
StrikeOutcome resolveStrike(const Strike& strike, const Guard& guard, float critRoll, float hitRoll);
/// The damage of a skill, which always hits; at least 1.
float skillDamage(int value, int type, const Guard& guard);
