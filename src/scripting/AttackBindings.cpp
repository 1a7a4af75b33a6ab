/*
 * Opens the battle's attacks and hero skills to scripts. Each block names a class and its base,
 * then lists how an object is made, its properties, its getters and its actions. BIND takes the
 * script's name from the C++ member, so renaming a member here also changes the name that scripts
 * have to call.
 */
#include "battle/BasicBattleScene.h"
#include "battle/attack/Attack.h"
#include "battle/skills/HeroSkill.h"
#include "scripting/GameClass.h"

SCRIPT_CLASS(Attack, Ref) {
    // The constructor is bound by hand as a static "new" that builds the attack through construct.
    // The closing true is the default for the flag, so a script may pass the caster alone.
    bind.staticMethod(
        "new", [](Soldier* caster, bool flag) { return construct<Attack>(caster, flag); }, true);

    // Properties are listed by their bare names. The getters further down, such as getAudioId, are
    // ordinary methods and are listed in full.
    BIND_PROPERTY(Attack, AttackType);
    BIND_PROPERTY(Attack, BossAttacked);
    BIND_PROPERTY(Attack, Caster);
    BIND_PROPERTY(Attack, CasterIndex);
    BIND_PROPERTY(Attack, ChooseRule);
    BIND_PROPERTY(Attack, CritRate);
    BIND_PROPERTY(Attack, Damage);
    BIND_PROPERTY(Attack, DamageArea);
    BIND_PROPERTY(Attack, DamageFactor);
    BIND_PROPERTY(Attack, DamagePerAttack);
    BIND_PROPERTY(Attack, Effect);
    BIND_PROPERTY(Attack, HitEffect);
    BIND_PROPERTY(Attack, HitRate);
    BIND_PROPERTY(Attack, Hits);
    BIND_PROPERTY(Attack, OriginPos);
    BIND_PROPERTY(Attack, Power);
    BIND_PROPERTY(Attack, Shadow);
    BIND_PROPERTY(Attack, Star);
    BIND_PROPERTY(Attack, Target);
    BIND_PROPERTY(Attack, TargetBossIndex);
    BIND_PROPERTY(Attack, TargetHasBoss);
    BIND_PROPERTY(Attack, TargetIndex);
    BIND_PROPERTY(Attack, TargetPos);
    BIND_PROPERTY(Attack, Targets);
    BIND_PROPERTY(Attack, Type);

    BIND(Attack, getAudioId);
    BIND(Attack, getData);
    BIND(Attack, getEnemy_Y);
    BIND(Attack, getScene);
    BIND(Attack, getSprite);

    // The several ways to choose a target are separate script methods; none of them stands in for
    // another here.
    BIND(Attack, attack);
    BIND(Attack, chooseKnightTarget);
    BIND(Attack, chooseTarget);
    BIND(Attack, chooseTargetByLua);
    BIND(Attack, initEffects);
    BIND(Attack, initWithLua);
    BIND(Attack, pause);
    BIND(Attack, play);
    BIND(Attack, playHit);
    BIND(Attack, playHitAudio);
    BIND(Attack, proc_Damage);
    BIND(Attack, reInitHitEffects);
    BIND(Attack, runSEffect);
    BIND(Attack, setCasting);
    BIND(Attack, setCrit);
    BIND(Attack, setHit);
    BIND(Attack, stopCasting);
    BIND(Attack, stopped);
}

SCRIPT_CLASS(HeroSkill, MenuItemSprite) {
    // Scripts can build a skill from three integers, or go through create.
    bind.constructor<int, int, int>();
    BIND(HeroSkill, create);

    BIND_PROPERTY(HeroSkill, BossExists);
    BIND_PROPERTY(HeroSkill, BossIndex);
    BIND_PROPERTY(HeroSkill, BuffIcon);
    BIND_PROPERTY(HeroSkill, BuffTime);
    BIND_PROPERTY(HeroSkill, BuffType);
    BIND_PROPERTY(HeroSkill, CoolDown);
    BIND_PROPERTY(HeroSkill, DamageType);
    BIND_PROPERTY(HeroSkill, Effect);
    BIND_PROPERTY(HeroSkill, HitEffect);
    BIND_PROPERTY(HeroSkill, Icon);
    BIND_PROPERTY(HeroSkill, OriginPos);
    BIND_PROPERTY(HeroSkill, TargetDev);
    BIND_PROPERTY(HeroSkill, Value);
    BIND_PROPERTY(HeroSkill, Velocity);

    BIND(HeroSkill, getData);
    BIND(HeroSkill, getENEMY_X);
    BIND(HeroSkill, getENEMY_Y);
    BIND(HeroSkill, getFloatValue);
    BIND(HeroSkill, getHeroMid);
    BIND(HeroSkill, getMp);
    BIND(HeroSkill, getScene);
    BIND(HeroSkill, getSkillDetail);
    BIND(HeroSkill, getSkillIdx);
    BIND(HeroSkill, getSkillLevel);
    BIND(HeroSkill, getSprite);
    BIND(HeroSkill, getTargetPosAt);
    BIND(HeroSkill, getTargets);
    BIND(HeroSkill, getValueDevX);
    BIND(HeroSkill, getValueDevY);
    BIND(HeroSkill, isAnimating);
    BIND(HeroSkill, isLocked);

    BIND(HeroSkill, addBuff);
    BIND(HeroSkill, addLock);
    BIND(HeroSkill, adequateOfMana);
    BIND(HeroSkill, cancel);
    BIND(HeroSkill, cancelBuff);
    BIND(HeroSkill, checkMana);
    BIND(HeroSkill, effectOnTime);
    BIND(HeroSkill, needToSelectTarget);
    BIND(HeroSkill, outOfMana);
    BIND(HeroSkill, pauseCD);
    BIND(HeroSkill, play);
    // A value after the member's name is the default for a trailing argument: a script that calls
    // playAudio without one passes 0.
    BIND(HeroSkill, playAudio, 0);
    // The float of playHit is marked as ignored, with 0 as its default, so a script has no need to
    // supply a meaningful value.
    BIND_IGNORING(HeroSkill, playHit, float, 0);
    BIND(HeroSkill, resumeCD);
    BIND(HeroSkill, setAnimating);
    BIND(HeroSkill, setAssist);
    // As with playAudio, leaving out the last argument means 0.
    BIND(HeroSkill, setTargetRequire, 0);
    BIND(HeroSkill, setValueDev);
    BIND(HeroSkill, showText);
    BIND(HeroSkill, start);
    BIND(HeroSkill, targetTypeNeeded);
}
