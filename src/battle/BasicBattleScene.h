#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Scene.h"

class Matrix;
class Soldier;

/// How skills, attacks, balls and scripts reach the running battle without knowing which kind of battle it is.
class BasicBattleScene : public Scene {
public:
    // The board

    virtual Matrix* getMatrix() const = 0;
    /// See Matrix::specialRemove.
    virtual int specialRemove(Soldier* soldier, int mode, int buffKind, int value, int count = 0) = 0;
    /// See Matrix::setBuff. An attack buff arrives here as a percentage, where 100 changes nothing.
    virtual void setBuff(Array* icons, int kind, int value, bool firstFlag, bool secondFlag) = 0;
    virtual void removeBuff(int kind) = 0;
    virtual void clearDebuff() = 0;

    // Effects, in the 320 × 480 design area. "Clear" removes a node with clean-up, "remove" without.

    virtual void addEffectNode(Node* node) = 0;
    virtual void clearEffectNode(Node* node) = 0;
    virtual void removeEffectNode(Node* node) = 0;
    virtual void addTopEffectNode(Node* node) = 0;
    virtual void clearTopEffectNode(Node* node) = 0;
    virtual void removeTopEffectNode(Node* node) = 0;
    /// Shakes the whole scene.
    virtual void shaking(int times) = 0;
    /// The cut-in of a soldier's ultimate attack.
    virtual void playUltAnim(int soldierType) = 0;

    // The hero

    /// `skill` is the HeroSkill that the buff belongs to; see BuffList::addBuff.
    virtual void addBufftoList(int type, Sprite* icon, Ref* skill, int seconds) = 0;
    /// Mode 0 heals a percentage of the full hit points, and mode 1 a number of points.
    virtual void healingHero(int mode, float value) = 0;
    /// Each of these three replaces the factor on the hero's defence; they do not stack.
    virtual void reduceHeroDef(float percent) = 0;
    virtual void addHeroDef(float percent) = 0;
    virtual void resumeHeroDef() = 0;
    /// 1 turns the hit-point ring green, and 0 restores it.
    virtual void changeHpbarColor(int mode) = 0;
    virtual void addShield(int value, int charges, Sprite* icon) = 0;
    /// Whether a charge absorbed the strike. That of a boss always goes through.
    virtual bool useShield(bool struckByBoss) = 0;
    virtual void clearShield() = 0;
    /// Hurts the hero and returns the damage. A ball, which may be null, flies to the hero and is removed.
    virtual int SpecialDamage(int damage, int damageType, Sprite* ball) = 0;

    // The flow

    /// Goes on after the count-down's picture `count`; 0 starts the battle at once.
    virtual void resumeFromCount(int count) = 0;
    /// Empties the scene for its next use.
    virtual void clean() = 0;
};
