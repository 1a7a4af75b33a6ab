#pragma once

#include "battle/Unit.h"

/// The statuses that attacks and skills put on a target.
enum HarmKind : int {
    kHarmStun = 1,
    kHarmScare = 2,
    kHarmPetrify = 3,
    kHarmGreenPoison = 4,
    kHarmBlind = 5,
    kHarmFreeze = 6,
    kHarmRedPoison = 7,
};

/// Whatever attacks and hero skills can aim at. By itself it is a placeholder that ignores everything.
class TargetUnit : public Unit {
public:
    /// The type of an empty cell's placeholder.
    static constexpr int kEmptyType = 0;
    /// The type of the placeholders that stand for the rest of a boss's or a castle's body.
    static constexpr int kFakeBossType = -1;

    static TargetUnit* create(int type, int index);

    /// Whether it may be targeted and hit.
    virtual bool isAlive() const { return false; }
    /// Brings it to life.
    virtual void Alive() {}
    virtual bool isBoss() const { return false; }
    virtual void kill(int /*cause*/ = 0) {}
    virtual bool isFakeBoss() const { return type_ < 0; }

    virtual void hit(int /*damage*/, int /*attackType*/, int /*hitRate*/, int /*critRate*/, float /*factor*/ = 1) {}
    /// Plays the reaction to a hit.
    virtual void hitedAnim(int /*kind*/ = 0) {}
    /// `kind` is a HarmKind, and `value` a poison's damage per second.
    virtual void setHarmEffect(int /*kind*/, int /*seconds*/, int /*value*/ = 0) {}
    virtual bool isFreezed() const { return false; }
    /// Not virtual: demons and towers have a damage property of their own.
    int getDamage() const { return 0; }
};
