/*
 * Ties the shared hero skill to the castle battle by giving it this battle's scene, cell positions
 * and script lookup; create sets the skill up before returning it.
 */
#include "pvp/battle/HeroPvPSkill.h"

#include "model/units/Hero.h"
#include "pvp/battle/EnemyBase.h"
#include "pvp/battle/PvPBattleScene.h"

HeroPvPSkill* HeroPvPSkill::create(int heroMid, int level, int index, int attackType) {
    auto* skill = construct<HeroPvPSkill>(heroMid, level, index);
    skill->setUp("getHeroPvPSkillLua", attackType);
    return skill;
}

HeroPvPSkill* HeroPvPSkill::forHero(const Hero& hero, int index) {
    return create(hero.getMid(), hero.getBattleSkillLevel(index), index, hero.getAttackType());
}

BasicBattleScene* HeroPvPSkill::getScene() const {
    return PvPBattleScene::getInstance();
}

Point HeroPvPSkill::getTargetPosAt(int cell) const {
    // The -1 fills a parameter that getTowerPosAt ignores.
    return EnemyBase::getTowerPosAt(cell, -1);
}
