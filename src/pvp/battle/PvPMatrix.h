#pragma once

#include "battle/board/Matrix.h"

/// The attacker's board in a castle battle: the campaign's board, whose tiles make PvP attacks, send their mana to the
/// castle battle's hero and play its cut-in.
class PvPMatrix : public Matrix {
public:
    static PvPMatrix* create();

protected:
    Attack* createAttack(Soldier* caster) override;
    int rollAttackCount(int type) const override;
    void sendMana(Point position, int mana) override;
    void announceUltimate(int type) override;
    /// Only the tutorial's first battle itself.
    bool holdsFirstLesson() const override;
};
