// The rules by which an attack chooses its target.

#include <algorithm>

#include "battle/attack/Attack.h"
#include "battle/enemy/Enemy.h"
#include "core/LuaDelegate.h"
#include "engine/base/Random.h"

using board::columnOf;

namespace {

/// How far in front of a shot an enemy must stand to be found.
constexpr float kReach = 20;
constexpr int kLastKnightCell = 35;
constexpr int kFreshTargetTries = 10;

bool isPartOfBoss(const TargetUnit* unit) {
    return unit->isBoss() || unit->isFakeBoss();
}

TargetUnit* anyOf(const std::vector<TargetUnit*>& units) {
    return units.empty() ? nullptr : units[Random::index(static_cast<int>(units.size()))];
}

}  // namespace

void Attack::setTarget(TargetUnit* target) {
    target_ = target;
    // With null the aim stays as it was, so a shot that loses its target keeps its last target
    // position.
    if (target) aimAt(target->getIndex());
}

void Attack::aimAt(int cell) {
    targetPos_ = Enemy::getDemonPosAt(cell, -1) + Point{35, getEnemy_Y() + 2};
}

bool Attack::hasValidTarget() const {
    // The attack holds its own reference, so a unit that has been taken out of the grid still
    // exists here; the search in the grid is what rejects it.
    return target_ && !target_->isOfType(TargetUnit::kEmptyType) && targets_ && targets_->contains(target_) &&
           target_->isAlive();
}

// Spreads the attacks of one caster over different enemies where it can.
void Attack::chooseFreshTarget() {
    // After the last try the choice stands, even if the caster already has that target. Under the
    // knight rule each try moves one enemy further up the column, because chooseKnightTarget goes
    // on from targetIndex_.
    for (int tries = 0; tries < kFreshTargetTries; ++tries) {
        chooseTarget();
        if (!target_ || !caster_ || target_->isOfType(TargetUnit::kEmptyType) || !caster_->containsTarget(target_)) {
            return;
        }
    }
}

void Attack::chooseTarget() {
    // Has to come before targetIndex_ is overwritten below: the knight rule reads it as the place
    // it has reached.
    if (chooseRule_ == kChooseKnight) return chooseKnightTarget();
    if (chooseRule_ >= kChooseByScript) return chooseTargetByLua();

    const int cells = targets_ ? targets_->count() : 0;
    // Reads the old target, so it must precede the reset. Without a real target the index becomes
    // the cell count, one past the last cell.
    targetIndex_ = target_ && !target_->isOfType(TargetUnit::kEmptyType) ? target_->getIndex() : cells;
    target_.reset();
    if (cells == 0) return;

    if (chooseRule_ == kChooseColumn) {
        const std::vector<TargetUnit*> column = getCandidatesInColumn(0);
        if (!column.empty()) setTarget(column.front());
    } else if (chooseRule_ == kChooseInColumnBossOnce) {
        chooseInColumnBossOnce();
    } else if (chooseRule_ == kChooseLiving || chooseRule_ == kChooseAnyCell) {
        chooseAtRandom();
    }
}

bool Attack::isAhead(const TargetUnit* candidate) const {
    // Brings the sprite down to the grid's own heights before comparing. With the sprite at 400
    // and the grid at 285, a unit must stand at 400 - 285 + 20 - 1 = 134 or higher.
    return candidate->getPositionY() + 1 >= sprite_->getPositionY() - getEnemy_Y() + kReach;
}

// The living enemies ahead in the caster's column, nearest first.
std::vector<TargetUnit*> Attack::getCandidatesInColumn(int firstCell) const {
    std::vector<TargetUnit*> candidates;
    const int cells = targets_ ? targets_->count() : 0;
    for (int cell = std::max(firstCell, 0); cell < cells; ++cell) {
        if (columnOf(cell) != columnOf(casterIndex_)) continue;
        auto* unit = targets_->at<TargetUnit>(cell);
        if (unit && unit->isAlive() && isAhead(unit)) candidates.push_back(unit);
    }
    return candidates;
}

void Attack::chooseInColumnBossOnce() {
    std::vector<TargetUnit*> candidates;
    for (TargetUnit* unit : getCandidatesInColumn(0)) {
        // The exchange runs for boss parts alone. The first one finds the flag false, is listed
        // and sets it; later parts are left out, in this call and in the next ones.
        if (!isPartOfBoss(unit) || !std::exchange(bossAttacked_, true)) candidates.push_back(unit);
    }
    setTarget(anyOf(candidates));
}

void Attack::chooseAtRandom() {
    std::vector<TargetUnit*> living;
    for (TargetUnit* unit : targets_->items<TargetUnit>()) {
        if (chooseRule_ == kChooseLiving && unit->isAlive() && !unit->isFakeBoss()) living.push_back(unit);
    }
    // Under kChooseAnyCell the list is still empty, so that rule goes straight on to a random
    // cell. kChooseLiving gets there when no candidate lives.
    if (!living.empty()) return setTarget(anyOf(living));

    // The placeholder of an empty cell may not know its index.
    const int cell = Random::modulo(targets_->count());
    target_ = targets_->at<TargetUnit>(cell);
    aimAt(cell);
}

void Attack::chooseKnightTarget() {
    target_.reset();
    const bool first = targetIndex_ == -1;
    // Starts just past the last cell: from -1 at cell 0, from 9 at cell 10, which in column 2
    // leads to cell 16.
    for (TargetUnit* unit : getCandidatesInColumn(std::min(targetIndex_, kLastKnightCell) + 1)) {
        const int cell = targets_->indexOf(unit);
        if (!first && (cell > kLastKnightCell || (bossAttacked_ && isPartOfBoss(unit)))) continue;
        targetIndex_ = cell;
        return setTarget(unit);
    }
}

void Attack::chooseTargetByLua() {
    LuaDelegate::lua_direct_call_noret_func(kTargetScript, "chooseTarget", {this});
}
