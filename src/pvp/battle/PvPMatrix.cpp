/*
 * Adapts the shared board to the castle battle: it chooses the attacks that soldiers make and how
 * many, and passes mana and the ultimate's cut-in to the one `PvPBattleScene`.
 */
#include "pvp/battle/PvPMatrix.h"

#include <algorithm>
#include <array>

#include "engine/base/Random.h"
#include "pvp/battle/PvPAttack.h"
#include "pvp/battle/PvPBattleScene.h"
#include "tutorial/Guide.h"

namespace {

constexpr int kTypeWithTwoAttacks = 2;
constexpr std::array kTypesWithChanceOfTwo{9, 14, 21};
constexpr float kSecondAttackChance = 50;

}  // namespace

PvPMatrix* PvPMatrix::create() {
    return construct<PvPMatrix>();
}

Attack* PvPMatrix::createAttack(Soldier* caster) {
    return PvPAttackFactory::createPvPAttack(caster);
}

int PvPMatrix::rollAttackCount(int type) const {
    if (type == kTypeWithTwoAttacks) return 2;
    const bool mayDouble = std::ranges::count(kTypesWithChanceOfTwo, type) > 0;
    // Types 9, 14 and 21 strike twice on a roll below 50 and once otherwise. Any other type
    // strikes once, and no random number is drawn for it.
    return mayDouble && Random::percent() < kSecondAttackChance ? 2 : 1;
}

void PvPMatrix::sendMana(Point position, int mana) {
    PvPBattleScene::getInstance()->manaParticle(position, mana);
}

void PvPMatrix::announceUltimate(int type) {
    PvPBattleScene::getInstance()->playUltAnim(type);
}

bool PvPMatrix::holdsFirstLesson() const {
    return guide::inPhase(guide::Phase::kFirstBattle);
}
