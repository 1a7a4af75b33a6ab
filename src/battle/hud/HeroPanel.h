#pragma once

#include "battle/common/StrikeRules.h"
#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

class Hero;

/// The hero in a battle: its hit points and defence factor, shown as an avatar in a ring.
/// Strikes change a working value at once; the ring and the hero's record, which decides the loss, follow on
/// `refresh`, when the projectile has landed.
class HeroPanel : public Node {
public:
    /// The hero starts with full hit points. A panel without a hero shows nothing and ignores everything.
    bool init(Hero* hero = nullptr, const char* trailImage = "", bool blinksWhenLow = false);

    int getHp() const { return hp_; }
    int getFullHp() const;
    bool hasFallen() const;
    Guard getGuard() const;
    PROPERTY(float, DefenceFactor, defenceFactor_, 1);

    void setHp(int hp) { hp_ = hp; }
    void lose(float damage) { hp_ = static_cast<int>(static_cast<float>(hp_) - damage); }
    void refresh();

    void shakeAvatar();
    /// Turns the ring green, or back.
    void setPoisoned(bool poisoned);

private:
    void showRing(float percent);

    RefPtr<Hero> hero_;
    int hp_ = 0;
    bool blinksWhenLow_ = false;
    RefPtr<Sprite> avatar_;
    RefPtr<ProgressTimer> ring_;
    RefPtr<ProgressTimer> trail_;
    RefPtr<Sprite> mark_;
};
