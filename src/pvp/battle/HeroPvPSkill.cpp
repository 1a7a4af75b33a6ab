#include "pvp/battle/HeroPvPSkill.h"

HeroPvPSkill* HeroPvPSkill::create(int heroMid, int level, int index, int attackType) {
    auto* skill = construct<HeroPvPSkill>(heroMid, level, index);
    skill->setUp("getHeroSkillLua", attackType);
    return skill;
}
