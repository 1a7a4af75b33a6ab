/*
 * Builds soldier attacks that act in the castle battle's scene.
 */
#include "pvp/battle/PvPAttack.h"

#include "battle/attack/AttackFactory.h"
#include "pvp/battle/PvPBattleScene.h"

BasicBattleScene* PvPAttack::getScene() const {
    return PvPBattleScene::getInstance();
}

PvPAttack* PvPAttackFactory::createPvPAttack(Soldier* caster) {
    // Without a caster nothing is constructed or bound to a script.
    if (!caster) return nullptr;
    return static_cast<PvPAttack*>(AttackFactory::withScript(construct<PvPAttack>(caster), "getPvPAttackLua"));
}
