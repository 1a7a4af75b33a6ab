// What the towers and their skills do to the hero, and the numbers over the towers.

#include "battle/board/Matrix.h"
#include "battle/common/BattleLayers.h"
#include "battle/common/Feedback.h"
#include "battle/hud/HeroPanel.h"
#include "core/Format.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "pvp/battle/EnemyBase.h"
#include "pvp/battle/PvPBattleRules.h"
#include "pvp/battle/PvPBattleScene.h"
#include "pvp/battle/Tower.h"
#include "pvp/battle/TowerSkill.h"
#include "ui/Ui.h"

namespace {

/// From a building's place in the base to where its projectiles start.
constexpr Point kMuzzleOffset{35, 270};
constexpr int kStaggeredHeals = 5;
constexpr float kStaggerSeconds = 0.1f;
/// The castle's numbers start lower, over its wall, and fly the other way.
constexpr float kCastleDrop = 50;

Animation* projectileOf(const Tower& tower) {
    if (tower.getType() == Tower::kGemTower) {
        return Utils::createAnimation(formatText("tower%d_gem%d_e", Tower::kGemTower, tower.getGem()));
    }
    return Utils::createAnimation(formatText("tower%d_l%d_f_e", tower.getType(), tower.getStar()));
}

/// Flies from the hero back to the castle, dwindling on the last quarter of its way.
Action* drain(float seconds, Point castle) {
    return act::spawn(act::moveTo(seconds, castle),
                      act::sequence(act::delay(seconds * 0.75f), act::scaleTo(seconds * 0.25f, 0.2f)));
}

}  // namespace

void PvPBattleScene::handleTowerAttack(Tower* tower) {
    if (!tower || !enemy_) return;
    const Blow blow = takeStrike({.damage = tower->getAttack(),
                                  .type = tower->getAType(),
                                  .crit = tower->getFinalCrit(),
                                  .hit = tower->getHit()},
                                 tower->isBoss());
    showBlow(blow, projectileOf(*tower), tower->getPosition() + kMuzzleOffset, 1, feedback::Flight::kSpeed);
}

void PvPBattleScene::handleTowerSkill(Tower* tower) {
    if (!tower || !enemy_) return;
    TowerSkill* skill = tower->getSkill();
    skill->play(skill->getTargetType() == TowerSkill::kOwnSide ? static_cast<Ref*>(enemy_.get()) : matrix_.get());
}

void PvPBattleScene::handleTowerSkillAttack(int gem, int value, int damageType, Point from, bool drains, int extra) {
    if (!enemy_) return;
    const float dealt = pvp_rules::towerSkillDamage(value, damageType, heroPanel_->getGuard());
    // The working hit points stand below 0 until the ring catches up; a hero who has nothing left gives nothing.
    const int stolen = std::max(heroPanel_->getHp(), 0) * extra / 100;
    heroPanel_->lose(dealt);
    const int shown = static_cast<int>(dealt);

    Animation* projectile = Utils::createAnimation(formatText("tower%d_gem%d_e", Tower::kGemTower, gem));
    if (!projectile) {
        slash();
        if (drains) enemy_->healBoss(stolen);
        dropHeroHp(shown, false, 0);
        return;
    }
    const auto flight = feedback::Flight::toHero(from, *projectile);
    Sprite* sprite = ui::add(getEffectLayer(), feedback::looping(projectile), drains ? flight.target : from);
    sprite->setRotation(flight.angle);
    if (drains) {
        sprite->runAction(act::sequence(drain(flight.seconds, from), act::call([this, stolen] {
                                            if (enemy_) enemy_->healBoss(stolen);
                                        }),
                                        act::removeSelf()));
        shake();
        dropHeroHp(shown, false, 0);
        return;
    }
    // The hit points follow when the strike lands, so that a strike that fells the hero ends the battle.
    const bool burns = damageType == pvp_rules::kDamageBurning;
    sprite->runAction(act::sequence(act::moveTo(flight.seconds, flight.target), act::call([this, burns, extra] {
                                        if (burns) BurnMP(extra);
                                        injured();
                                        updateHP(0);
                                    }),
                                    act::removeSelf()));
    dropHeroHp(shown, false, flight.seconds);
}

void PvPBattleScene::BurnMP(int points) {
    dispatch(events::kHeroMpDecrease, points * 10);
}

void PvPBattleScene::healingHero(int mode, float value) {
    constexpr int kHealPercent = 0;
    float delay = 0;
    if (mode == kHealPercent && value <= 1)
        delay = static_cast<float>(smallHeals_++ % kStaggeredHeals) * kStaggerSeconds;
    heal(pvp_rules::healAmount(mode, value, heroPanel_->getFullHp()), delay);
}

void PvPBattleScene::dropTowerHp(Point position, int amount, int kind, bool isCastle) {
    const Point start = position + Point{20, 41} - Point{0, isCastle ? kCastleDrop : 0};
    if (kind == 0) addEffectNode(feedback::hitNumber(start, amount, isCastle ? 75 : 15));
    if (kind == 1) addEffectNode(feedback::criticalNumber(start, amount, isCastle ? -50 : 50));
}

void PvPBattleScene::healTowerHp(Point position, int amount, bool /*isCastle*/) {
    addEffectNode(feedback::healingNumber(position + Point{20, 20}, amount));
}
