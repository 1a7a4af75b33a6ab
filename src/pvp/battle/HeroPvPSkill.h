#pragma once

#include "battle/skills/HeroSkill.h"

/// One of the hero's skills in a battle against another player's base: it aims at the cells of the base, and its
/// script comes from "getHeroPvPSkillLua".
class HeroPvPSkill : public HeroSkill {
public:
    using HeroSkill::HeroSkill;
    static HeroPvPSkill* create(int heroMid, int level, int index, int attackType);
    /// The hero's skill at that index, at the level that a battle uses.
    static HeroPvPSkill* forHero(const Hero& hero, int index);

    float getENEMY_X() const override { return 15; }
    float getENEMY_Y() const override { return 270; }
    BasicBattleScene* getScene() const override;
    Point getTargetPosAt(int cell) const override;
};
