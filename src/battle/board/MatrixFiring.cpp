// What becomes of a matched tile: it flashes, casts, makes its attacks and goes back to the backup rows.

#include <algorithm>
#include <array>

#include "battle/BattleScene.h"
#include "battle/attack/Attack.h"
#include "battle/attack/AttackFactory.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "core/AudioUtils.h"
#include "core/Configs.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

using namespace board;

namespace {

constexpr float kSkillCastDelay = 0.8f;
constexpr float kUltimateCastDelay = 0.5f;
constexpr float kShineSeconds = 0.3f;
/// A value of the "ultfactor" table that leaves the soldier's own as it is.
constexpr int kUnchanged = -1;

constexpr std::array kTypesWithTwoAttacks{2, 27};
constexpr std::array kTypesWithChanceOfTwo{9, 14, 21, 26, 28, 30};
constexpr float kSecondAttackChance = 50;

void applyUltimate(Soldier* tile, const UltFactor& ultimate) {
    // The cast that has just ended was the first of the shots.
    if (ultimate.shots != kUnchanged) tile->setShots(ultimate.shots - 1);
    if (ultimate.hits != kUnchanged) tile->setCombo(ultimate.hits);
    if (ultimate.crit != kUnchanged) tile->setCrit(tile->getCrit() + ultimate.crit);
}

}  // namespace

Attack* Matrix::createAttack(Soldier* caster) {
    return AttackFactory::createAttack(caster);
}

int Matrix::rollAttackCount(int type) const {
    if (std::ranges::count(kTypesWithTwoAttacks, type) > 0) return 2;
    return std::ranges::count(kTypesWithChanceOfTwo, type) > 0 && Random::percent() < kSecondAttackChance ? 2 : 1;
}

void Matrix::sendMana(Point position, int mana) {
    BattleScene::getInstance()->manaParticle(position, mana);
}

void Matrix::announceUltimate(int type) {
    BattleScene::getInstance()->playUltAnim(type);
}

void Matrix::removeSoldier(Soldier* tile) {
    if (!isCell(tile->getIndex()) || tile->isLocked()) return;
    tile->lock();
    leaveRuns(tile);
    if (holdsFirstLesson()) tile->setPower(1);
    AudioUtils::playRemoveEffect();

    const float delay = tile->getPower() < 0 ? kSkillCastDelay : tile->isUltimate() ? kUltimateCastDelay : 0;
    tile->shine(delay + kShineSeconds);
    tile->runAction(act::after(delay, [this, tile] { SoldierCast(tile); }));
    sendMana(tile->getPosition(), tile->getManaGain());
}

void Matrix::SoldierCast(Soldier* tile) {
    if (tile->getShots() == 0) {
        recycle(tile);
        return;
    }
    tile->setAttackFunc([this](Soldier* caster) { generateAttack(caster); });
    tile->cast();
}

void Matrix::generateAttack(Soldier* tile) {
    const UltFactor ultimate = configs()->getUltFactor(tile->getType());
    tile->clearTargets();
    const int count = rollAttackCount(tile->getType());
    if (tile->isUltimate()) applyUltimate(tile, ultimate);

    for (int i = 0; i < count; ++i) {
        Attack* attack = createAttack(tile);
        if (!attack) continue;
        queueAttack(attack, tile, ultimate, tile->getFinalCrit() + critBonus_.percent);
        if (tile->isUltimate() && ultimate.hits != kUnchanged) attack->reInitHitEffects();
    }
    recycleNextFrame(tile);
}

// A further cast of the same tile goes for the enemies that the one before it aimed at.
void Matrix::repeatAttack(Soldier* tile) {
    const UltFactor ultimate = configs()->getUltFactor(tile->getType());
    const Array* targets = tile->getTargets();
    tile->clearTargets();

    for (TargetUnit* target : targets->items<TargetUnit>()) {
        Attack* attack = createAttack(tile);
        if (!attack) continue;
        attack->setTarget(target);
        queueAttack(attack, tile, ultimate, damage::raised(tile->getFinalCrit(), critBonus_.percent));
    }
    recycleNextFrame(tile);
}

void Matrix::queueAttack(Attack* attack, Soldier* tile, const UltFactor& ultimate, int critRate) {
    const float plain = tile->getFinalAttack(hero_.strength, hero_.race, hero_.attackType);
    const int buffed = damage::raised(plain, tile->getAttackBonus(), damageBonus_.percent);
    attack->setDamage(tile->isUltimate() ? damage::raised(buffed, ultimate.attackbuff) : buffed);
    attack->setHits(tile->getCombo());
    attack->setHitRate(tile->getHit());
    attack->setCritRate(critRate);
    attack->setDamagePerAttack(tile->getDamagePerHit());
    attacks_.emplace_back(attack);
}

void Matrix::recycleNextFrame(Soldier* tile) {
    tile->runAction(act::after(0, [this, tile] { recycle(tile); }));
}

void Matrix::recycle(Soldier* tile) {
    const int cell = tile->getIndex();
    if (!isCell(cell) || getSoldierAtIndex(cell) != tile) return;
    if (tile->getShots() > 0) {
        tile->setAttackFunc([this](Soldier* caster) { repeatAttack(caster); });
        tile->cast();
        return;
    }
    if (stopped_) {
        spent_.emplace_back(tile);
        return;
    }

    // A column always has as many tiles as backup rows, so one of those is vacant.
    int position = kCells + columnOf(cell);
    while (position + kColumns < kPositions && !cells_[position]->isFake()) position += kColumns;

    // Its whole match is done with once one of its tiles has gone round.
    if (isCell(tile->getRlink())) matches_[tile->getRlink()].clear();
    tile->setRlink(kNoMatch);
    kickOut(tile);
    // Without clean-up, so that its buff icons and crosshair go on moving when it is back.
    tile->removeFromParent(false);
    tile->stopAllActions();
    fire(cell);
    tile->setIndex(position);
    randomType(tile);
    tile->setPosition(getSoldierPosAt(position));
    tile->setOpacity(255);
    tile->unlock();
    tile->removeOnceBuff();
    cells_[position] = tile;
}

void Matrix::discard(Soldier* tile) {
    tile->setShots(0);
    tile->setOpacity(255);
    tile->lock();
    tile->unblock();
    recycle(tile);
}
