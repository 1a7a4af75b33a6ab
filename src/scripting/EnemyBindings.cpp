/*
 * Registers Enemy, Demon, Boss and BossSkill as Lua classes in the module vl. Each SCRIPT_CLASS
 * block becomes the body of a lua_register_hero_ function's helper, and register_all_hero calls
 * that function to fill in the class. Boss is built on Demon and Demon on TargetUnit, so the bases
 * have to be registered before them. No battle logic or state lives here: an entry ties a script
 * name to a C++ member, and renaming the member changes what scripts can call.
 */
#include "battle/enemy/Boss.h"
#include "battle/enemy/BossSkill.h"
#include "battle/enemy/Demon.h"
#include "battle/enemy/Enemy.h"
#include "scripting/GameClass.h"

SCRIPT_CLASS(Enemy, Layer) {
    bind.constructor<int, int, int>();

    BIND(Enemy, getBossIndex);
    BIND(Enemy, getBossPos);
    BIND(Enemy, getDamageDef);
    BIND(Enemy, getDemonDefeated);
    BIND(Enemy, getDemonGrid);
    BIND(Enemy, getDemonNum);
    // C++ keeps default arguments out of a method's type, so a value such as this -1 has to be
    // written at the binding. Changing a default in the class does not change it here.
    BIND(Enemy, getDemonPosAt, -1);
    BIND(Enemy, getNextSpawn);
    BIND(Enemy, getNextWaveNum);
    BIND(Enemy, getWaveNum);
    BIND(Enemy, isCompleted);
    BIND(Enemy, isCrosshairEnabled);

    BIND(Enemy, addSpawn);
    BIND(Enemy, bossExists);
    BIND(Enemy, check);
    BIND(Enemy, clean);
    BIND(Enemy, damageDef);
    BIND(Enemy, disableCrosshairs);
    BIND(Enemy, enableCrosshairs);
    BIND(Enemy, healAll);
    BIND(Enemy, healBoss);
    BIND(Enemy, pause);
    BIND(Enemy, resume);
    BIND(Enemy, sendBossWave);
    BIND(Enemy, setBuff);
    BIND_IGNORING(Enemy, unDef, float, 0);

    BIND(Enemy, onEnter);
    BIND(Enemy, onExit);
    BIND_TOUCH(Enemy, onTouchBegan);
    BIND_TOUCH(Enemy, onTouchEnded);
    BIND_TOUCH(Enemy, onTouchMoved);
}

SCRIPT_CLASS(Demon, TargetUnit) {
    BIND(Demon, create);
    BIND(Demon, createFakeDemon);

    BIND(Demon, getAntiCrit);
    BIND(Demon, getAttack);
    BIND(Demon, getAType);
    BIND(Demon, getCastCD);
    BIND(Demon, getCombo);
    BIND(Demon, getCrit);
    BIND(Demon, getCurHPP);
    BIND(Demon, getDamage);
    BIND(Demon, getDef);
    BIND(Demon, getDelayable);
    BIND(Demon, getDodge);
    BIND(Demon, getFinalCrit);
    BIND(Demon, getHit);
    BIND(Demon, getHP);
    BIND(Demon, getInterruptable);
    BIND(Demon, getMDef);
    BIND(Demon, getRange);
    BIND(Demon, getSkillCastTime);
    BIND(Demon, getSkillCD);
    BIND(Demon, isActive);
    BIND(Demon, isAlive);
    BIND(Demon, isBoss);
    BIND(Demon, isFakeBoss);
    BIND(Demon, isFreezed);

    BIND(Demon, Alive);
    BIND(Demon, attackAtOnce);
    BIND(Demon, blind);
    BIND_IGNORING(Demon, cast, float, 0);
    BIND(Demon, createSprite);
    BIND(Demon, Die);
    BIND(Demon, freeze);
    BIND(Demon, heal);
    BIND(Demon, hit, 1);
    BIND(Demon, hitedAnim, 0);
    BIND(Demon, kill, 0);
    BIND(Demon, makeAttack);
    BIND(Demon, moveTo);
    BIND(Demon, pause);
    BIND(Demon, petrifact);
    BIND_IGNORING(Demon, poisoned, float, 0);
    BIND(Demon, removeOnceBuff);
    BIND(Demon, resume);
    BIND_IGNORING(Demon, revert, float, 0);
    BIND(Demon, scared);
    BIND(Demon, setFakeAlive);
    BIND(Demon, setHarmEffect, 0);
    BIND(Demon, setOnceUnderBuff);
    BIND(Demon, stun);
    BIND_IGNORING(Demon, unpoison, float, 0);
}

// Entries that Demon also has, such as create, cast and kill, are listed again so that they bind
// against Boss's own members. Their trailing values are repeated too, because nothing is copied
// from Demon's lines.
SCRIPT_CLASS(Boss, Demon) {
    BIND(Boss, create);
    BIND(Boss, getSkill);
    BIND(Boss, Alive);
    BIND_IGNORING(Boss, cast, float, 0);
    BIND_IGNORING(Boss, castSkill, float, 0);
    BIND(Boss, createSprite);
    BIND(Boss, freeze);
    BIND(Boss, hitedAnim, 0);
    BIND(Boss, kill, 0);
    BIND(Boss, playGuideUltra);
    // Demon's entry for this name carries a trailing 0 and this one does not; unpoison differs
    // between the two classes as well. Do not copy such lines from one class to the other.
    BIND_IGNORING(Boss, poisoned, float);
    // The lambda fixes the signature that scripts see to one Sprite, and it returns nothing,
    // whatever the method itself may return.
    bind.method("poisonStyle", [](Boss& boss, Sprite* figure) { boss.poisonStyle(figure); });
    BIND(Boss, setHarmEffect, 0);
    BIND(Boss, unpoison);
}

SCRIPT_CLASS(BossSkill, Ref) {
    bind.constructor<int, int>();
    BIND(BossSkill, create);

    BIND_PROPERTY(BossSkill, BossPos);
    BIND_PROPERTY(BossSkill, Damage);
    BIND_PROPERTY(BossSkill, DamageType);
    BIND_PROPERTY(BossSkill, Data);
    BIND_PROPERTY(BossSkill, Mid);
    BIND_PROPERTY(BossSkill, SkillDetail);
    BIND_PROPERTY(BossSkill, TargetType);
    BIND_PROPERTY(BossSkill, Uid);
    BIND_PROPERTY(BossSkill, Value);
    BIND_PROPERTY(BossSkill, ValueDev);

    BIND(BossSkill, play);
    BIND(BossSkill, playAudio);
    BIND(BossSkill, start);
}
