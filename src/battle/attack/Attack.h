#pragma once

#include <string>

#include "battle/TargetUnit.h"
#include "battle/board/Soldier.h"
#include "core/EngineTypes.h"
#include "engine/actions/Action.h"
#include "engine/values/Array.h"

class BasicBattleScene;

/// One shot of a soldier at the enemy. This class has its numbers and chooses its target; its script makes it fly,
/// deals the damage and ends it, by lowering the hits to 0 and clearing the casting flag.
class Attack : public Ref {
public:
    /// Any higher rule is also left to "chooseRule.lua".
    enum ChooseRule : int {
        kChooseColumn,
        kChooseInColumnBossOnce,
        kChooseLiving,
        kChooseAnyCell,
        kChooseKnight,
        kChooseByScript,
    };
    enum DamageArea : int { kAreaSingle, kAreaRow, kAreaCross, kAreaSquare, kAreaColumn };
    /// The script that chooses the targets of the rules from kChooseByScript on.
    static constexpr const char* kTargetScript = "chooseRule.lua";

    /// An attack without a script; AttackFactory makes whole ones. The flag has no effect.
    explicit Attack(Soldier* caster, bool unused = true);
    ~Attack() override;
    /// Binds the attack to its script and runs the script's "initAttack".
    void initWithLua(const std::string& file);

    /// The height of the enemy's grid in the battle.
    virtual float getEnemy_Y() const { return 285; }
    virtual BasicBattleScene* getScene() const;

    /// The battle calls this every frame until `stopped`. It keeps or finds a target and plays the next hit.
    void attack(Array* enemies, bool hasBoss, int bossIndex);
    void pause(bool paused);
    bool isCasting() const { return casting_; }
    void setCasting() { casting_ = true; }
    void stopCasting() { casting_ = false; }
    bool stopped() const { return !casting_ && hits_ <= 0; }

    void play();
    /// Deals one hit: through the script, or without one by the built-in rules.
    void proc_Damage();
    /// Has no effect: the script shows the impact.
    void playHit() {}
    void playHitAudio();

    // Numbers.

    PROPERTY(int, Hits, hits_, 0);
    PROPERTY(int, Damage, damage_, 0);
    PROPERTY(int, DamageArea, damageArea_, kAreaSingle);
    /// Percentages on each hit: from the caster's buff, and from its table row.
    PROPERTY(int, DamageFactor, damageFactor_, 100);
    PROPERTY(int, DamagePerAttack, damagePerAttack_, 100);
    PROPERTY(int, AttackType, attackType_, 0);
    PROPERTY(int, HitRate, hitRate_, 0);
    PROPERTY(int, CritRate, critRate_, 0);
    void setHit(int rate) { hitRate_ = rate; }
    void setCrit(int rate) { critRate_ = rate; }
    /// Free for the script to use.
    PROPERTY(int, Power, power_, 0);
    /// The script's own values, made on first use. Nodes kept here are removed when the attack ends.
    Dictionary* getData();

    // The caster.

    PROPERTY(RefPtr<Soldier>, Caster, caster_);
    /// The caster's artwork id, which selects the script, the sound and the pictures.
    PROPERTY(int, Type, type_, 1);
    PROPERTY(int, Star, star_, 1);
    PROPERTY(int, CasterIndex, casterIndex_, 0);

    // The target.

    /// The enemy's grid, with a unit or a placeholder in every cell.
    PROPERTY(RefPtr<Array>, Targets, targets_);
    PROPERTY(int, ChooseRule, chooseRule_, kChooseColumn);
    /// The cell of the last target; with -1 the knight rule starts from the front.
    PROPERTY(int, TargetIndex, targetIndex_, -1);
    PROPERTY(bool, BossAttacked, bossAttacked_, false);
    PROPERTY(bool, TargetHasBoss, targetHasBoss_, false);
    PROPERTY(int, TargetBossIndex, targetBossIndex_, -1);
    READONLY_PROPERTY(RefPtr<TargetUnit>, Target, target_);
    /// Also aims at it.
    void setTarget(TargetUnit* target);
    void chooseTarget();
    /// The next living enemy up the caster's column, for shots that pierce.
    void chooseKnightTarget();
    void chooseTargetByLua();

    // Looks.

    /// The attack's node, which the battle adds to its effect layer.
    READONLY_PROPERTY(RefPtr<Sprite>, Sprite, sprite_);
    PROPERTY(Point, OriginPos, originPos_);
    PROPERTY(Point, TargetPos, targetPos_);
    /// The animations of the flight and of the impact.
    PROPERTY(RefPtr<Action>, Effect, effect_);
    PROPERTY(RefPtr<Action>, HitEffect, hitEffect_);
    PROPERTY(RefPtr<Sprite>, Shadow, shadow_);
    /// The handle of the last hit sound, -1 before the first.
    READONLY_PROPERTY(int, AudioId, audioId_, -1);
    /// Takes the animations from the soldier's frames, or makes a shadow if the script draws a skeleton.
    void initEffects();
    /// Adapts the impact to the hits of an ultimate.
    void reInitHitEffects();
    /// Plays the soldier's special effect behind the sprite.
    void runSEffect();

private:
    bool callScript(const char* function);
    bool drawsSkeleton() const;
    std::string artName(const char* suffix) const;
    void loadHitEffect();

    bool hasValidTarget() const;
    void chooseFreshTarget();
    void playAtTarget();
    void aimAt(int cell);
    bool isAhead(const TargetUnit* candidate) const;
    std::vector<TargetUnit*> getCandidatesInColumn(int firstCell) const;
    void chooseInColumnBossOnce();
    void chooseAtRandom();

    bool casting_ = false;
    RefPtr<Dictionary> data_;
};
