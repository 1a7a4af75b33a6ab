#pragma once

#include "battle/skills/HeroSkill.h"

/// One of the hero's skills in a battle against another player's base.
class HeroPvPSkill : public HeroSkill {
public:
    using HeroSkill::HeroSkill;
    static HeroPvPSkill* create(int heroMid, int level, int index, int attackType);
};
