#pragma once

#include "scripting/GameClass.h"

/// What both battle scenes give scripts alike: the scene itself, its layers and effects, the board, the hero's hit
/// points, shield and defence, the buffs and the mana. Each scene binds these under its own class, then what is its
/// own.
template <class Scene, class Binding>
void bindBattleSceneCommon(Binding& bind) {
    BIND(Scene, SpecialDamage);
    BIND(Scene, addBufftoList);
    BIND(Scene, addEffectNode);
    BIND(Scene, addHeroDef);
    BIND(Scene, addShield);
    BIND(Scene, addTopEffectNode);
    BIND(Scene, changeHpbarColor);
    BIND(Scene, clean);
    BIND(Scene, clearDebuff);
    BIND(Scene, clearEffectNode);
    BIND(Scene, clearShield);
    BIND(Scene, clearTopEffectNode);
    BIND(Scene, dropHeroHp);
    BIND(Scene, getEffectLayer);
    BIND(Scene, getEnemy);
    BIND(Scene, getInstance);
    BIND(Scene, getMatrix);
    BIND(Scene, healingHero);
    BIND(Scene, manaParticle);
    BIND(Scene, pause);
    BIND(Scene, pausePop);
    BIND(Scene, playUltAnim);
    BIND(Scene, reduceHeroDef);
    BIND(Scene, removeBuff);
    BIND(Scene, removeEffectNode);
    BIND(Scene, removeTopEffectNode);
    BIND(Scene, resume);
    BIND(Scene, resumeFromCount);
    BIND(Scene, resumeHeroDef);
    BIND(Scene, setBuff);
    BIND(Scene, shaking, 38);
    BIND_WITHOUT_RESULT(Scene, specialRemove, 0);
    BIND(Scene, stopMatrix);
    BIND(Scene, useShield);
}
