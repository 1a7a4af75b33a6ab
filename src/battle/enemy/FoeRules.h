#pragma once

/// The arithmetic of hitting demons and buildings, and of their skill casts.
namespace foe_rules {

constexpr int kPhysicalAttack = 1;
/// An undisturbed cast is complete at this many ticks.
constexpr int kCastTicks = 100;

/// How the number of a hit is shown.
enum HitStyle : int { kDodged = -1, kPlain = 0, kCritical = 1 };

/// Rates are percent points.
struct Blow {
    int damage = 0;
    int hitRate = 0;
    int critRate = 0;
    float factor = 1;
};

struct Guard {
    /// The defence that meets the blow's type.
    int defence = 0;
    int dodge = 0;
    int antiCrit = 0;
    int reductionPercent = 0;
    bool absolute = false;
};

struct Wound {
    /// At least 1, even for a dodged blow.
    float loss = 0;
    HitStyle style = kPlain;
};

/// The rolls are in [0, 100).
Wound resolveBlow(const Blow& blow, const Guard& guard, float critRoll, float hitRoll);

/// Truncates toward zero.
int raisedBy(int value, int percent);

/// The ticks of a skill cast that hits can delay: a second more for every three hits, five at most.
float delayedCastTicks(int hits, float castSeconds);

/// Whether this tick is the first of a new full second of a cast.
bool beginsSecond(int tick, float castSeconds);

}  // namespace foe_rules
