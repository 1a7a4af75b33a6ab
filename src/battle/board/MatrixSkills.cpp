// What hero skills do to the board.

#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "engine/values/Array.h"

using namespace board;

namespace {

constexpr int kBonusIconZ = 111;

bool isReached(const Soldier* tile, const Soldier* chosen, int mode) {
    switch (mode) {
        case Matrix::kRemoveTile: return tile == chosen;
        case Matrix::kRemoveColumn: return columnOf(tile->getIndex()) == columnOf(chosen->getIndex());
        case Matrix::kRemoveRow: return rowOf(tile->getIndex()) == rowOf(chosen->getIndex());
        case Matrix::kRemoveType: return tile->isOfType(chosen->getType());
        // An unknown mode reaches no tile, so specialRemove() then removes nothing.
        default: return false;
    }
}

}  // namespace

// Starts from all tiles in play and narrows them down. Only the random mode uses `count`, and only
// the other modes need `tile`; with a null tile they choose nothing and the result is 0.
int Matrix::specialRemove(Soldier* tile, int mode, int buffKind, int buffValue, int count) {
    astir_ = true;
    Tiles chosen = getTilesInPlay();
    if (mode == kRemoveRandom) {
        chosen = pickAtRandom(chosen, count);
    } else {
        std::erase_if(chosen, [&](const Soldier* other) { return !tile || !isReached(other, tile, mode); });
    }
    for (Soldier* removed : chosen) {
        removed->setOnceUnderBuff(nullptr, buffKind, buffValue);
        // removeSoldier() reads a negative power as a skill's removal and holds the cast back by
        // kSkillCastDelay. Randomly chosen tiles get 1 and cast without that delay.
        removed->setPower(mode == kRemoveRandom ? 1 : Soldier::kRemovedBySkill);
        removals_.emplace_back(removed);
    }
    return static_cast<int>(chosen.size());
}

// Takes the sprite out of the caller's array, so successive calls hand out different icons, and
// null once they have run out.
Sprite* Matrix::takeLast(Array* sprites) {
    if (!sprites || sprites->empty()) return nullptr;
    // The copy is autoreleased, so it keeps the sprite alive until the caller holds it.
    auto* sprite = sprites->copy()->last<Sprite>();
    sprites->removeLast();
    return sprite;
}

Matrix::Bonus* Matrix::getBonus(int kind) {
    return kind == Soldier::kBuffAttack ? &damageBonus_ : kind == Soldier::kBuffCrit ? &critBonus_ : nullptr;
}

void Matrix::setBuff(Array* icons, int kind, int value, bool boardWide, bool withIcons) {
    if (!boardWide) {
        for (Soldier* tile : soldiers_) tile->setOnceUnderBuff(withIcons ? takeLast(icons) : nullptr, kind, value);
        return;
    }
    Bonus* bonus = getBonus(kind);
    if (withIcons || !bonus) return;
    bonus->percent = value;
    // Icons already on the tiles stay; a repeated buff replaces the percentage and does not add to
    // it.
    if (!bonus->icons.empty()) return;
    for (Soldier* tile : soldiers_) {
        if (Sprite* icon = takeLast(icons)) tile->addChild(bonus->icons.emplace_back(icon), kBonusIconZ);
    }
}

// Ends a board-wide bonus only. The one-shot buffs of the tiles stay.
void Matrix::removeBuff(int kind) {
    Bonus* bonus = getBonus(kind);
    if (!bonus) return;
    for (Sprite* icon : bonus->icons) icon->removeFromParent();
    *bonus = {};
}

void Matrix::clearDebuff() {
    for (Soldier* tile : soldiers_) tile->clearDebuff();
}
