/*
 * Opens the pieces on the battle board to scripts, and the board itself. Unit is the common base:
 * TargetUnit and Soldier name it as theirs and bind some of its methods again under their own
 * class. Matrix is a Layer and carries the board-wide actions, the buffs and the touch callbacks.
 * Defaults given here belong to the script side, so changing one changes each script call that
 * leaves the argument out.
 */
#include "battle/TargetUnit.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "engine/render/SpriteFrame.h"
#include "scripting/GameClass.h"

// Only create is offered for making a unit; no constructor is bound.
SCRIPT_CLASS(Unit, Sprite) {
    BIND(Unit, create);

    BIND_PROPERTY(Unit, Index);
    BIND_PROPERTY(Unit, Star);
    BIND_PROPERTY(Unit, Type);

    BIND(Unit, getCastDuration);
    BIND(Unit, getMid);
    BIND(Unit, getSprite);
    BIND(Unit, isOfType);

    // The float parameter of cast and restore is marked as ignored, with 0 as its default.
    BIND_IGNORING(Unit, cast, float, 0);
    BIND(Unit, createSprite);
    BIND(Unit, moveTo);
    BIND_IGNORING(Unit, restore, float, 0);
    // A script that gives no argument gets 0.3.
    BIND(Unit, shine, 0.3f);
}

SCRIPT_CLASS(TargetUnit, Unit) {
    BIND(TargetUnit, create);
    BIND(TargetUnit, getDamage);
    BIND(TargetUnit, isAlive);
    BIND(TargetUnit, isBoss);
    BIND(TargetUnit, isFakeBoss);
    BIND(TargetUnit, isFreezed);
    BIND(TargetUnit, Alive);
    // hit defaults to 1, whereas hitedAnim, kill and setHarmEffect below default to 0.
    BIND(TargetUnit, hit, 1);
    BIND(TargetUnit, hitedAnim, 0);
    BIND(TargetUnit, kill, 0);
    BIND(TargetUnit, setHarmEffect, 0);
}

SCRIPT_CLASS(Soldier, Unit) {
    BIND(Soldier, create);
    // These names differ by a single letter or two, and each is a method of its own. Scripts reach
    // them by exactly this spelling.
    BIND(Soldier, createFakerrrSoldier);
    BIND(Soldier, createFakerrSoldier);
    BIND(Soldier, createFakerSoldier);
    BIND(Soldier, createFakeSoldier);

    BIND_PROPERTY(Soldier, AttackBonus);
    BIND_PROPERTY(Soldier, AttackInterval);
    BIND_PROPERTY(Soldier, AttackInterval5);
    BIND_PROPERTY(Soldier, AttackType);
    BIND_PROPERTY(Soldier, BaseDamage);
    BIND_PROPERTY(Soldier, CastInterval);
    BIND_PROPERTY(Soldier, CastInterval5);
    BIND_PROPERTY(Soldier, Combo);
    BIND_PROPERTY(Soldier, Crit);
    BIND_PROPERTY(Soldier, DamageDev);
    BIND_PROPERTY(Soldier, DamageDiff);
    BIND_PROPERTY(Soldier, DamagePerHit);
    BIND_PROPERTY(Soldier, Hit);
    BIND_PROPERTY(Soldier, Hlink);
    BIND_PROPERTY(Soldier, Level);
    BIND_PROPERTY(Soldier, ManaGain);
    BIND_PROPERTY(Soldier, MoveSpeed);
    BIND_PROPERTY(Soldier, MoveSpeed5);
    BIND_PROPERTY(Soldier, Power);
    BIND_PROPERTY(Soldier, Race);
    BIND_PROPERTY(Soldier, Range);
    BIND_PROPERTY(Soldier, Rlink);
    BIND_PROPERTY(Soldier, Shots);
    BIND_PROPERTY(Soldier, Vlink);

    BIND(Soldier, getCritBonus);
    BIND(Soldier, getDamage);
    BIND(Soldier, getDamageFactor);
    BIND(Soldier, getFinalAttack);
    BIND(Soldier, getFinalCrit);
    BIND(Soldier, getFloatDamage);
    BIND(Soldier, getTargets);
    BIND(Soldier, isBlocked);
    BIND(Soldier, isFake);
    BIND(Soldier, isLocked);
    BIND(Soldier, isOnlyLocked);

    BIND(Soldier, addTarget);
    BIND(Soldier, applyConfig);
    BIND(Soldier, block);
    // Bound again for Soldier, as are restore, moveTo, createSprite and shine, so that the member
    // named is Soldier's. Keep the defaults equal to those of Unit, or the same script call would
    // mean different things for the two classes.
    BIND_IGNORING(Soldier, cast, float, 0);
    BIND(Soldier, clearDebuff);
    BIND(Soldier, clearTargets);
    BIND(Soldier, containsTarget);
    BIND(Soldier, createSprite);
    // The spelling differs from that of enableUltiElimination, and scripts must call each name as
    // it is written here.
    BIND(Soldier, disableUltiElinination);
    BIND(Soldier, enableUltiElimination);
    BIND(Soldier, lock);
    BIND(Soldier, moveTo);
    BIND(Soldier, pause);
    BIND(Soldier, removeOnceBuff);
    BIND_IGNORING(Soldier, restore, float, 0);
    BIND(Soldier, resume);
    BIND(Soldier, resumeDisplay);
    BIND(Soldier, setAttackFunc);
    BIND(Soldier, setAttrib);
    BIND(Soldier, setDisplay);
    BIND(Soldier, setOnceUnderBuff);
    BIND(Soldier, setType);
    BIND(Soldier, shine, 0.3f);
    BIND(Soldier, unblock);
    BIND(Soldier, unlock);
}

// Unlike the units above, the board can be constructed by a script, and init is bound as a
// separate call.
SCRIPT_CLASS(Matrix, Layer) {
    bind.constructor<>();
    BIND(Matrix, init);

    // Without its last argument the call passes -1, as setDeBuff does further down.
    BIND(Matrix, getSoldierPosAt, -1);
    BIND(Matrix, isCrosshairEnabled);

    // Without an argument, block passes 1.5. Its counterpart unBlock takes an ignored float
    // instead.
    BIND(Matrix, block, 1.5f);
    BIND(Matrix, check);
    BIND(Matrix, clean);
    BIND(Matrix, clearDebuff);
    BIND(Matrix, Devour);
    BIND(Matrix, DevourEnd);
    // No default is given for the ignored float here, nor for fake, unDevour and unslow; only
    // unBlock has one.
    BIND_IGNORING(Matrix, DevourOne, float);
    BIND(Matrix, disableCrosshairs);
    BIND(Matrix, enableCrosshairs);
    BIND_IGNORING(Matrix, fake, float);
    BIND(Matrix, fire);
    BIND(Matrix, pause);
    BIND(Matrix, removeBuff);
    BIND(Matrix, resume);
    BIND(Matrix, set2x3);
    BIND(Matrix, setBuff);
    BIND(Matrix, setDeBuff, -1);
    BIND(Matrix, slow);
    // The script gets no result from this call, as with the scenes' specialRemove.
    BIND_WITHOUT_RESULT(Matrix, specialRemove, 0);
    BIND(Matrix, stop);
    BIND(Matrix, switchToFive);
    BIND(Matrix, switchToSeven);
    BIND_IGNORING(Matrix, unBlock, float, 0);
    BIND_IGNORING(Matrix, unDevour, float);
    BIND(Matrix, unfire);
    BIND_IGNORING(Matrix, unslow, float);

    BIND(Matrix, onEnter);
    BIND(Matrix, onExit);
    BIND_TOUCH(Matrix, onTouchBegan);
    BIND_TOUCH(Matrix, onTouchEnded);
    BIND_TOUCH(Matrix, onTouchMoved);
}
