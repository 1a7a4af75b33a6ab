/*
 * Registers the battle scenes and the click ball for scripts. BattleScene takes the shared list
 * from bindBattleSceneCommon and then adds the boss and demon calls of its own, while
 * BasicBattleScene gets a shorter list written out here.
 */
#include "battle/BattleScene.h"
#include "battle/ClickBall.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "battle/enemy/Boss.h"
#include "battle/enemy/Enemy.h"
#include "scripting/BattleSceneBindings.h"
#include "scripting/GameClass.h"

SCRIPT_CLASS(BasicBattleScene, Scene) {
    BIND(BasicBattleScene, addBufftoList);
    BIND(BasicBattleScene, addEffectNode);
    BIND(BasicBattleScene, addHeroDef);
    BIND(BasicBattleScene, addShield);
    BIND(BasicBattleScene, addTopEffectNode);
    BIND(BasicBattleScene, changeHpbarColor);
    BIND(BasicBattleScene, clean);
    BIND(BasicBattleScene, clearDebuff);
    BIND(BasicBattleScene, clearEffectNode);
    BIND(BasicBattleScene, clearShield);
    BIND(BasicBattleScene, clearTopEffectNode);
    BIND(BasicBattleScene, healingHero);
    BIND(BasicBattleScene, reduceHeroDef);
    BIND(BasicBattleScene, removeBuff);
    BIND(BasicBattleScene, removeEffectNode);
    BIND(BasicBattleScene, removeTopEffectNode);
    BIND(BasicBattleScene, resumeHeroDef);
    BIND(BasicBattleScene, setBuff);
    BIND(BasicBattleScene, shaking);
    // Whatever specialRemove returns in C++ is not handed to the script.
    BIND_WITHOUT_RESULT(BasicBattleScene, specialRemove, 0);
    BIND(BasicBattleScene, useShield);
}

SCRIPT_CLASS(BattleScene, BasicBattleScene) {
    bind.constructor<>();
    // Binds many of the base scene's names again, now for BattleScene. The lists are not quite the
    // same: shaking has a default of 38 there and none above, so only on a BattleScene may its
    // argument be left out.
    bindBattleSceneCommon<BattleScene>(bind);

    BIND(BattleScene, dropDemonHp, 0);
    BIND(BattleScene, handleBossSkill);
    // The two values fill the last two parameters in order: false, then 100.
    BIND(BattleScene, handleBossSkillAttack, false, 100);
    BIND(BattleScene, handleDemonAttack);
    BIND(BattleScene, healDemonHp);
    BIND(BattleScene, onBattleEnd);
    BIND(BattleScene, onDemonDie);
}

SCRIPT_CLASS(ClickBall, Sprite) {
    bind.constructor<>();
    BIND(ClickBall, create);
    BIND_OVERLOAD(ClickBall, init, ());
    BIND(ClickBall, attack);
    BIND(ClickBall, Clickable);
    BIND(ClickBall, destroy);
    BIND(ClickBall, prepare);
    BIND(ClickBall, rise);
    BIND(ClickBall, setTouchPriority);
    BIND(ClickBall, onEnter);
    BIND(ClickBall, onExit);
    // Touch callbacks go through their own macro, unlike onEnter and onExit.
    BIND_TOUCH(ClickBall, onTouchBegan);
    BIND_TOUCH(ClickBall, onTouchEnded);
    BIND_TOUCH(ClickBall, onTouchMoved);
}
