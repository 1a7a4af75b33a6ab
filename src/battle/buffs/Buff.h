#pragma once

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

class HeroSkill;

/// A timed effect on the hero: an icon with its seconds. What it does is up to the skill that it belongs to.
class Buff : public Sprite {
public:
    static constexpr int kPermanent = -2;

    /// With seconds that are neither positive nor kPermanent the buff shows nothing, and ends after one tick.
    static Buff* create(int type, Sprite* icon, HeroSkill* skill, int seconds);
    bool init(int type, Sprite* icon, HeroSkill* skill, int seconds);

    HeroSkill* getHEROSKILL() const { return skill_; }
    void setHEROSKILL(HeroSkill* skill);
    PROPERTY(int, BuffType, buffType_, 0);
    PROPERTY(int, SkillLevel, skillLevel_, 0);
    PROPERTY(int, HeroId, heroId_, 0);
    PROPERTY(int, SkillIdx, skillIdx_, 0);
    PROPERTY(int, BuffTime, buffTime_, 0);

    void showBuffTime();
    /// One second passes. Returns whether the buff has expired.
    bool reduceTime();
    /// Tells the skill, once, that the buff has ended.
    void cancelBuff();

private:
    WeakPtr<HeroSkill> skill_;
    bool active_ = false;
};
