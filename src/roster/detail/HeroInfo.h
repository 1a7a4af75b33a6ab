#pragma once

#include "roster/detail/UnitInfo.h"

class Hero;

/// The information card of a hero: portrait, story, statistics and skills.
class HeroInfo : public UnitInfo {
public:
    static HeroInfo* create(Hero* hero);
    /// The card of the hero that the soul turns into.
    static HeroInfo* create(Soul* soul);
    bool init(Hero* hero, Soul* soul = nullptr);

private:
    void addSkillInfo(const Hero* hero);
};
