// What a castle battle does not show in numbers: the hero's hit points and mana, the clock, and the base.

#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "pvp/battle/EnemyBase.h"
#include "pvp/battle/PvPBattleScene.h"
#include "pvp/battle/Tower.h"
#include "tests/driver/Probe.h"

namespace driver {
namespace {

/// What the hero and the base have left; null outside a castle battle.
const Probe kPvPBattle("pvp_battle", [](const Json&) -> Json {
    const PvPBattleScene* battle = PvPBattleScene::getInstance();
    const EnemyBase* base = battle->getEnemy();
    const Hero* hero = Player::getInstance()->getActiveHero();
    if (!battle->isRunning() || !base || !hero) return nullptr;
    int towers = 0;
    int castleHp = 0;
    for (const Tower* building : base->getTowerGrid()->items<Tower>()) {
        if (building->isFakeBoss() || !building->isActive() || building->isOfType(TargetUnit::kEmptyType)) continue;
        if (building->isBoss()) castleHp = building->getCurHP();
        if (!building->isBoss()) ++towers;
    }
    return {{"seconds", battle->getSecondsLeft()}, {"hp", hero->getCurHp()}, {"full_hp", hero->getHp()},
            {"mana", battle->getMana()},           {"towers", towers},       {"castle_hp", castleHp},
            {"completed", base->isCompleted()}};
});

}  // namespace
}  // namespace driver
