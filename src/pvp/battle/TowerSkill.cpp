#include "pvp/battle/TowerSkill.h"

#include "core/Configs.h"

namespace {

/// From a building's place in the base to the middle of its muzzle in the battle.
constexpr Point kMuzzleOffset{35, 270};

}  // namespace

TowerSkill* TowerSkill::create(int gem, int level, int damage, int damageType, Point towerPosition) {
    auto* skill = construct<TowerSkill>(gem, level);
    skill->setSkillDetail(configs()->getTowerSkillDetailConfig(gem, level));
    skill->setDamage(damage);
    skill->setDamageType(damageType);
    skill->setBossPos(towerPosition + kMuzzleOffset);
    skill->findScript();
    return skill;
}

void TowerSkill::preload(int gem, int level) {
    const RefPtr<TowerSkill> skill = construct<TowerSkill>(gem, level);
    skill->setSkillDetail(configs()->getTowerSkillDetailConfig(gem, level));
    skill->preloadScript();
}

// A tower's skill lives only for its release, so what its script keeps in `data` outlives it.
TowerSkill::TowerSkill(int gem, int level)
    : ScriptedSkill("TowerSkill", {.ownsDataNodes = false, .needsFileName = true}), gem_(gem), level_(level) {
    setTargetType(kOwnSide);
}
