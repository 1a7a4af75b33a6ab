/*
 * Registers the classes of a castle battle in Lua: towers, the castle, their layer and skills for
 * the defender, and the attack, board, hero skill and scene for the attacker. Castle is built on
 * Tower, and the attacker's classes on Attack, Matrix, HeroSkill and BasicBattleScene, so those
 * bases must be registered earlier. Most entries name a C++ method directly. Lambdas stand where
 * the arguments coming from a script differ from what the C++ side takes, as with a Reply.
 */
#include "battle/board/Soldier.h"
#include "core/Reply.h"
#include "model/bag/Gear.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "pvp/battle/Castle.h"
#include "pvp/battle/EnemyBase.h"
#include "pvp/battle/HeroPvPSkill.h"
#include "pvp/battle/PvPAttack.h"
#include "pvp/battle/PvPBattleScene.h"
#include "pvp/battle/PvPMatrix.h"
#include "pvp/battle/Tower.h"
#include "pvp/battle/TowerSkill.h"
#include "scripting/BattleSceneBindings.h"
#include "scripting/GameClass.h"

// The defender's side of a castle battle.

SCRIPT_CLASS(Tower, TargetUnit) {
    // The 0 belongs to Tower's create alone; Castle binds a create of its own without such a
    // value.
    BIND(Tower, create, 0);
    BIND(Tower, createFakeTower);

    BIND(Tower, getAntiCrit);
    BIND(Tower, getAttack);
    BIND(Tower, getAType);
    BIND(Tower, getCastCD);
    BIND(Tower, getCombo);
    BIND(Tower, getCrit);
    BIND(Tower, getCurHP);
    BIND(Tower, getDamage);
    BIND(Tower, getDef);
    BIND(Tower, getDelayable);
    BIND(Tower, getDodge);
    BIND(Tower, getFinalCrit);
    BIND(Tower, getGem);
    BIND(Tower, getHit);
    BIND(Tower, getHP);
    BIND(Tower, getInterruptable);
    BIND(Tower, getLevel);
    BIND(Tower, getMDef);
    BIND(Tower, getRange);
    BIND(Tower, getSkill);
    BIND(Tower, getSkillCastTime);
    BIND(Tower, getSkillCD);
    BIND(Tower, isActive);
    BIND(Tower, isAlive);
    BIND(Tower, isBoss);
    BIND(Tower, isFakeBoss);
    BIND(Tower, isFreezed);

    BIND(Tower, Alive);
    BIND(Tower, attackAtOnce);
    BIND(Tower, blind);
    BIND_IGNORING(Tower, cast, float, 0);
    BIND_IGNORING(Tower, castSkill, float, 0);
    BIND(Tower, createSprite);
    BIND(Tower, Die);
    BIND(Tower, freeze);
    BIND(Tower, heal);
    BIND(Tower, hit, 1);
    BIND(Tower, hitedAnim, 0);
    BIND(Tower, kill, 0);
    BIND(Tower, pause);
    BIND(Tower, petrifact);
    BIND_IGNORING(Tower, poisoned, float, 0);
    BIND(Tower, removeOnceBuff);
    BIND(Tower, resume);
    BIND_IGNORING(Tower, revert, float, 0);
    BIND(Tower, scared);
    BIND(Tower, setFakeAlive);
    BIND(Tower, setHarmEffect, 0);
    BIND(Tower, setOnceUnderBuff);
    BIND(Tower, stun);
    BIND(Tower, test1);
    BIND_IGNORING(Tower, unpoison, float, 0);
}

// Castle lists again the Tower names that should bind against its own members, together with their
// trailing values. Merge, setGears, setHero and setSoldier have no counterpart in Tower's block.
SCRIPT_CLASS(Castle, Tower) {
    BIND(Castle, create);
    BIND(Castle, Alive);
    BIND_IGNORING(Castle, cast, float, 0);
    BIND_IGNORING(Castle, castSkill, float, 0);
    BIND(Castle, createSprite);
    BIND(Castle, freeze);
    BIND(Castle, hitedAnim, 0);
    BIND(Castle, kill, 0);
    BIND(Castle, Merge);
    // Tower's entries for poisoned and unpoison have another form, with a trailing 0 and with
    // BIND_IGNORING respectively. Keep each entry in step with its own class when a signature
    // changes.
    BIND_IGNORING(Castle, poisoned, float);
    BIND(Castle, poisonStyle);
    BIND(Castle, setGears);
    BIND(Castle, setHarmEffect, 0);
    BIND(Castle, setHero);
    BIND(Castle, setSoldier);
    BIND(Castle, unpoison);
}

SCRIPT_CLASS(EnemyBase, Layer) {
    // This layer is built from one Array, while Enemy, which has many of the same script names,
    // takes three ints. A script cannot swap one for the other by changing the class name alone.
    bind.constructor<Array*>();

    BIND(EnemyBase, bossExists);
    BIND(EnemyBase, getBossIndex);
    BIND(EnemyBase, getBossPos);
    BIND(EnemyBase, getDamageDef);
    BIND(EnemyBase, getTowerDefeated);
    BIND(EnemyBase, getTowerGrid);
    BIND(EnemyBase, getTowerNum);
    BIND(EnemyBase, getTowerPosAt, -1);
    BIND(EnemyBase, isCompleted);
    BIND(EnemyBase, isCrosshairEnabled);

    BIND(EnemyBase, check);
    BIND(EnemyBase, clean);
    BIND(EnemyBase, damageDef);
    BIND(EnemyBase, disableCrosshairs);
    BIND(EnemyBase, enableCrosshairs);
    BIND(EnemyBase, healAll);
    BIND(EnemyBase, healBoss);
    BIND(EnemyBase, pause);
    BIND(EnemyBase, resume);
    BIND(EnemyBase, setBuff);
    BIND_IGNORING(EnemyBase, unDef, float, 0);

    BIND(EnemyBase, onEnter);
    BIND(EnemyBase, onExit);
    BIND_TOUCH(EnemyBase, onTouchBegan);
    BIND_TOUCH(EnemyBase, onTouchEnded);
    BIND_TOUCH(EnemyBase, onTouchMoved);
}

SCRIPT_CLASS(TowerSkill, Ref) {
    bind.constructor<int, int>();
    BIND(TowerSkill, create);

    BIND_PROPERTY(TowerSkill, BossPos);
    BIND_PROPERTY(TowerSkill, Damage);
    BIND_PROPERTY(TowerSkill, DamageType);
    BIND_PROPERTY(TowerSkill, Data);
    BIND_PROPERTY(TowerSkill, Gem);
    BIND_PROPERTY(TowerSkill, Level);
    BIND_PROPERTY(TowerSkill, SkillDetail);
    BIND_PROPERTY(TowerSkill, TargetType);
    BIND_PROPERTY(TowerSkill, Value);
    BIND_PROPERTY(TowerSkill, ValueDev);

    BIND(TowerSkill, play);
    BIND(TowerSkill, playAudio);
    BIND(TowerSkill, start);
}

// The attacker's side.

SCRIPT_CLASS(PvPAttack, Attack) {
    // Binds new by hand instead of through bind.constructor. The caster arrives as a reference and
    // its address goes to the C++ constructor, along with the flag.
    bind.staticMethod(
        "new", [](Soldier& caster, bool flag) { return construct<PvPAttack>(&caster, flag); }, true);
    BIND(PvPAttack, getEnemy_Y);
    BIND(PvPAttack, getScene);
}

// The empty block still defines the registration function that GAME_CLASSES refers to, and it
// registers PvPMatrix with Matrix as its script base. Removing it would break the link.
SCRIPT_CLASS(PvPMatrix, Matrix) {}

SCRIPT_CLASS(HeroPvPSkill, HeroSkill) {
    bind.constructor<int, int, int>();
    BIND(HeroPvPSkill, create);
    BIND(HeroPvPSkill, getENEMY_X);
    BIND(HeroPvPSkill, getENEMY_Y);
    BIND(HeroPvPSkill, getScene);
    BIND(HeroPvPSkill, getTargetPosAt);
    BIND(HeroPvPSkill, showText);
}

SCRIPT_CLASS(PvPBattleScene, BasicBattleScene) {
    bind.constructor<>();
    // The entries in this helper are shared through a template, so the scene type has to be named
    // for them to bind against PvPBattleScene. It runs before the scene's own entries below.
    bindBattleSceneCommon<PvPBattleScene>(bind);

    // Scripts hand over a plain Array, and the lambda wraps it in a Reply that exists only until
    // the call returns. The result of initBattle goes back to the script, while onBattleEnd
    // returns nothing.
    bind.method("initBattle", [](PvPBattleScene& scene, Array* reply) { return scene.initBattle(Reply(reply)); });
    bind.method("onBattleEnd", [](PvPBattleScene& scene, Array* reply) { scene.onBattleEnd(Reply(reply)); });
    BIND(PvPBattleScene, battleConfirmed);
    BIND(PvPBattleScene, countBack);
    BIND(PvPBattleScene, onEnter);
    BIND(PvPBattleScene, onExit);
    BIND(PvPBattleScene, setBattleType);
    BIND(PvPBattleScene, start);
    BIND(PvPBattleScene, tick);

    BIND(PvPBattleScene, dropTowerHp);
    BIND(PvPBattleScene, handleTowerAttack);
    BIND(PvPBattleScene, handleTowerSkill);
    // The two values fill the last parameters in order, so false comes before 100. A parameter
    // added at the end of the method needs a value here too if scripts are to go on leaving it
    // out.
    BIND(PvPBattleScene, handleTowerSkillAttack, false, 100);
    BIND(PvPBattleScene, healTowerHp);
    BIND(PvPBattleScene, onTowerDie);
}
