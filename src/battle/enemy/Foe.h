#pragma once

#include <string>

#include "battle/TargetUnit.h"
#include "battle/enemy/CastBar.h"
#include "battle/enemy/FoeRules.h"
#include "battle/enemy/HealthBar.h"
#include "battle/enemy/OnceBuff.h"

/// What demons, bosses, towers and castles have in common: combat values, hit points, statuses, a one-strike buff,
/// and the timing of two loops, the attack and the skill, of which only one runs at a time. A subclass brings the
/// looks, and hands its strikes and numbers to its scene.
class Foe : public TargetUnit {
public:
    PROPERTY(int, Damage, damage_, 0);
    PROPERTY(int, HP, hp_, 0);
    PROPERTY(int, CurHP, curHp_, 0);
    /// 1 physical, 2 magic.
    PROPERTY(int, AType, attackType_, 0);
    PROPERTY(int, Def, defence_, 0);
    PROPERTY(int, MDef, magicDefence_, 0);
    /// Only scripts read these two.
    PROPERTY(int, Range, range_, 0);
    PROPERTY(int, Combo, combo_, 0);
    /// Percent points.
    PROPERTY(int, Hit, hitRate_, 0);
    PROPERTY(int, Dodge, dodge_, 0);
    PROPERTY(int, Crit, crit_, 0);
    PROPERTY(int, AntiCrit, antiCrit_, 0);
    /// The shortest and the longest pause between two attacks.
    PROPERTY(Point, CastCD, castCd_);
    PROPERTY(int, SkillCD, skillCd_, 0);
    PROPERTY(int, SkillCastTime, skillCastTime_, 0);
    /// Whether hits break off, or prolong, the cast of the skill.
    PROPERTY(bool, Interruptable, interruptable_, false);
    PROPERTY(bool, Delayable, delayable_, false);

    bool isAlive() const override { return alive_; }
    /// True until the death sequence has ended; the formation then takes the unit away.
    bool isActive() const { return active_; }
    bool isBoss() const override { return boss_; }
    /// Only changes the placeholder of a boss's body.
    void setFakeAlive(bool alive);

    /// Holds the figure and its flash, and the bars. `Demon` holds the unit's timers too.
    virtual void pause();
    virtual void resume();

    // Hit points (Foe.cpp)

    void hit(int damage, int attackType, int hitRate, int critRate, float factor = 1) override;
    void kill(int cause = 0) override;
    /// Mode 0 takes `amount` as a percentage of the full hit points.
    void heal(int mode, int amount);
    void hitedAnim(int kind = 0) override;
    void showHP() { healthBar_.show(); }
    void hideHP() { healthBar_.hide(); }
    /// Flinches, or starts to die when no hit points are left.
    virtual void playHit();
    /// Ends the flinch.
    void hitOver();
    /// Ends the death sequence.
    virtual void Die();

    // The one-strike buff

    /// `kind` is an OnceBuff::Kind and `value` a percentage.
    void setOnceUnderBuff(Sprite* icon, int kind, int value) { onceBuff_.set(*this, icon, kind, value); }
    void removeOnceBuff() { onceBuff_.clear(); }
    /// The damage and the critical chance of the next strike.
    int getAttack() const { return onceBuff_.raiseAttack(damage_); }
    int getFinalCrit() const { return onceBuff_.raiseCrit(crit_); }

    // The two loops (FoeCasting.cpp)

    /// Makes a unit that has not come alive yet start its first attack right after it does.
    void attackAtOnce();
    /// Starts to fill the cast bar, or waits for a skill to end.
    void cast() override;
    void updateCastProgress();
    /// The bar is full. Must lead to `stop`.
    virtual void attack() = 0;
    /// Returns to rest and arms the next `cast`.
    virtual void stop() = 0;

    /// Starts to fill the skill bar, or waits for an attack to end.
    void castSkill();
    void updateSkillProgress();
    /// The skill bar is full. Must lead to `stopSkill`.
    virtual void skill() { stopSkill(); }
    /// Arms the next `castSkill`.
    virtual void stopSkill();

    // Statuses (FoeStatuses.cpp). Placeholders ignore them all.

    /// A boss only takes the poisons.
    void setHarmEffect(int kind, int seconds, int value = 0) override;
    /// Called directly, these five last until `revert`.
    void stun();
    void scared();
    virtual void petrifact();
    void blind();
    virtual void freeze();
    /// Ends the status, and any attack that is being cast.
    virtual void revert();
    /// Tints the figure and adds the bubbles.
    void poisonStyle(Node* figure);
    /// One second of poison.
    void poisoned();
    void unpoison();

protected:
    /// The flash of a cast, an attack or a skill.
    static constexpr int kFlashTag = 99614407;
    static constexpr int kFlashZOrder = 5;
    /// The sprite's looping cast animation.
    static constexpr int kCastActionTag = 202;

    /// Makes this the placeholder of an empty cell, or of a cell under a boss's body.
    void becomePlaceholder(bool underBoss);
    /// Reads the combat values of a table row, fills the hit points and rolls the pause between attacks.
    void readCombatValues(const Dictionary& row);
    /// "hit", "dodge" and "antiCrit", which only monsters have.
    void readEvasionValues(const Dictionary& row);
    /// Reads the skill's timing; a null row leaves it at 0.
    void readSkillValues(const Dictionary* row);
    /// Notes the place and colour to which the sprite returns after a hit or a status.
    void rememberRestingLook();

    /// Floating numbers; `style` is a foe_rules::HitStyle.
    virtual void showDamage(int amount, int style) = 0;
    virtual void showHealing(int amount) = 0;
    /// Takes a hit's loss off the hit points.
    virtual void loseHitPoints(float loss);
    virtual bool flinchesRed() const { return true; }
    /// Whether the figure gets its own colour back as it starts to die and when a status ends.
    virtual bool recolours() const { return true; }
    /// Whether freezing gives the figure its own colour back. Stunning, scaring and blinding always do; petrification
    /// never does.
    virtual bool recoloursWhenHeld() const { return true; }
    /// Whether a blow's hit roll is drawn before its critical roll.
    virtual bool rollsHitFirst() const { return false; }
    /// Must lead to `Die`. The bars are gone by then.
    virtual void playDeath() = 0;
    /// What `kill` does to a unit that cannot be killed outright: it shows a 0.
    void shrugOffKill();
    /// The body of `hitedAnim`: `plain` is the usual animation, and `lift` raises that of a heavy slash.
    void showImpact(int kind, const std::string& plain, float lift);

    void scheduleCast(float delay) { scheduleOnce(&Foe::cast, delay); }
    void scheduleSkill(float delay) { scheduleOnce(&Foe::castSkill, delay); }
    /// Fills the cast bar and then attacks.
    void chargeAttack();
    /// A unit that cannot show a cast attacks, and fires its skill, without one.
    virtual bool hasCastAnimation() const { return castAction_ != nullptr; }
    virtual void runCastAnim() = 0;
    virtual void onCastTick(int /*tick*/) {}
    /// The skill bar has started, and has reached a tick short of its end.
    virtual void onSkillCastBegan() {}
    virtual void onSkillCastTick(int /*tick*/) {}

    /// The parent of the flash.
    virtual Node* getFlashHost() { return sprite_; }
    void removeFlash();
    /// Stops the figure for a status.
    virtual void holdStill();
    /// Gives the figure its own colours back when a poison ends.
    virtual void liftPoisonTint();
    /// Starts a poison; false for another kind of status, and when the unit cannot take one now.
    bool poison(int kind, int ticks, int damagePerTick);
    void revertAfter(int seconds);

    HealthBar healthBar_{*this};
    CastBar castBar_{*this};
    CastBar skillBar_{*this};

    bool alive_ = false;
    bool active_ = false;
    bool boss_ = false;
    bool paused_ = false;
    /// One of the loops is between the start of its bar and its return to rest.
    bool busy_ = false;
    /// It is the skill's loop that holds the unit, from the start of its bar to `stopSkill`.
    bool skillHolds_ = false;
    /// The skill came due while the attack held the unit.
    bool skillWaiting_ = false;
    /// Every hit does the least damage, and poison none.
    bool absoluteDefence_ = false;

    float castInterval_ = 0;
    float firstCastDelay_ = 0;
    /// Fixed by `readSkillValues`: later changes of the properties do not reach the loops.
    float skillCastSeconds_ = 3;
    float skillCooldownSeconds_ = -1;

    Point homePosition_;
    Color baseColour_ = color::kWhite;

private:
    /// Shows a change of the hit points, and reacts to it.
    void suffer(int amount, int style);
    void refreshHealthBar();
    void beginDeath();
    bool takesStatus() const { return sprite_ && !deathBegun_; }
    void showStatus(const char* animation, Point position, bool recolour = true);

    OnceBuff onceBuff_;
    int skillHits_ = 0;
    int poisonTicks_ = 0;
    int poisonDamage_ = 0;
    bool redPoison_ = false;
    bool deathBegun_ = false;
};
