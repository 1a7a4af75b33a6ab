#pragma once

#include "battle/attack/Attack.h"

/// A soldier's attack in a castle battle: it flies at the defender's base instead of the demons.
class PvPAttack : public Attack {
public:
    using Attack::Attack;
    float getEnemy_Y() const override { return 270; }
    BasicBattleScene* getScene() const override;
};

/// Makes the attacks of the castle battle, each bound to the script that "getPvPAttackLua" names.
class PvPAttackFactory {
public:
    /// Null without a working script, since such an attack would never end and would hold up the victory.
    static PvPAttack* createPvPAttack(Soldier* caster);
};
