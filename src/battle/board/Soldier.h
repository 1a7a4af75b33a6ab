#pragma once

#include <functional>
#include <string>

#include "battle/Unit.h"
#include "battle/attack/Damage.h"
#include "battle/board/BoardGrid.h"

/// One tile of the board: a soldier of the player's team, seen from behind. The board reuses its tiles by changing
/// their type. A tile with a type below 0 only marks an empty position.
class Soldier : public Unit {
public:
    using AttackFunc = std::function<void(Soldier*)>;

    /// What a one-shot buff changes.
    enum BuffKind : int { kBuffAttack = 0, kBuffCrit = 1, kBuffDamageFactor = 2, kBuffAttackAndSureCrit = 3 };
    /// The power of a tile that a skill removed.
    static constexpr int kRemovedBySkill = -1;

    static Soldier* create(int type, int level, int star);
    /// What a soldier of that type and star, its attacks and their sound may need in a battle.
    static void preloadArt(Preloader& preloader, int type, int star);
    /// Placeholders. Their level, 1 to 4, tells where they came from.
    static Soldier* createFakeSoldier() { return create(-1, 1, 1); }
    static Soldier* createFakerSoldier() { return create(-1, 2, 1); }
    static Soldier* createFakerrSoldier() { return create(-1, 3, 1); }
    static Soldier* createFakerrrSoldier() { return create(-1, 4, 1); }
    bool init(int type, int level, int star);

    bool isFake() const { return type_ < 0; }
    void setType(int type) override;
    void setAttrib(int type, int level, int star);
    /// Reads the combat values of the type and star from the "soldier" table.
    void applyConfig();

    // Combat values.

    PROPERTY(int, Level, level_, 1);
    PROPERTY(int, Race, race_, 0);
    PROPERTY(int, AttackType, attackType_, 0);
    PROPERTY(int, BaseDamage, baseDamage_, 0);
    /// The damage gained with each level.
    PROPERTY(int, DamageDiff, damageDiff_, 0);
    /// The lowest (x) and highest (y) random damage factor.
    PROPERTY(Point, DamageDev, damageDev_);
    /// 1 for a ranged soldier.
    PROPERTY(int, Range, range_, 0);
    /// The hits of one attack.
    PROPERTY(int, Combo, combo_, 0);
    /// The casts still to be made.
    PROPERTY(int, Shots, shots_, 1);
    PROPERTY(int, Hit, hit_, 0);
    PROPERTY(int, Crit, crit_, 0);
    PROPERTY(int, ManaGain, manaGain_, 0);
    PROPERTY(int, DamagePerHit, damagePerHit_, 0);

    // Free for scripts to use.
    PROPERTY(int, CastInterval, castInterval_, 0);
    PROPERTY(int, CastInterval5, castInterval5_, 0);
    PROPERTY(int, AttackInterval, attackInterval_, 0);
    PROPERTY(int, AttackInterval5, attackInterval5_, 0);
    PROPERTY(int, MoveSpeed, moveSpeed_, 0);
    PROPERTY(int, MoveSpeed5, moveSpeed5_, 0);

    int getDamage() const { return baseDamage_ + damageDiff_ * (level_ - 1); }
    /// The damage times a random factor.
    float getFloatDamage() const;
    int getFinalCrit() const { return damage::raised(crit_, critBonus_); }
    /// The damage of one attack with the hero's share, before any bonus.
    float getFinalAttack(int heroAttack, int heroRace, int heroAttackType) const;

    // Its place in the matches.

    /// The first cell of its column run, of its row run and of the match it belongs to.
    PROPERTY(int, Vlink, vlink_, 0);
    PROPERTY(int, Hlink, hlink_, 0);
    PROPERTY(int, Rlink, rlink_, 0);
    /// The size of the match it was removed in.
    PROPERTY(int, Power, power_, 1);
    bool isUltimate() const { return power_ >= board::kUltimateSize; }

    /// Locked while it moves or fires; blocked while a board effect holds it.
    void lock() { locked_ = true; }
    void unlock() { locked_ = false; }
    void block() { blocked_ = true; }
    void unblock() { blocked_ = false; }
    bool isLocked() const { return locked_ || blocked_; }
    bool isOnlyLocked() const { return locked_; }
    bool isBlocked() const { return blocked_; }
    /// Real, and neither locked nor blocked.
    bool isFree() const { return !isFake() && !isLocked(); }

    // The one-shot buff, in percent. It lasts until the tile has fired.

    PROPERTY(int, AttackBonus, attackBonus_, 0);
    READONLY_PROPERTY(int, CritBonus, critBonus_, 0);
    READONLY_PROPERTY(int, DamageFactor, damageFactor_, 100);
    /// `kind` is a BuffKind; below 0 nothing happens. The icon may be null.
    void setOnceUnderBuff(Sprite* icon, int kind, int value);
    void removeOnceBuff();
    /// Removes the buff if it is a harmful one.
    void clearDebuff();

    // Firing.

    /// Spends a shot, plays the cast and then calls the attack function.
    void cast() override;
    void setAttackFunc(AttackFunc function) { attackFunc_ = std::move(function); }
    /// A copy of the list of enemies that its attacks have aimed at.
    Array* getTargets() const;
    void addTarget(Ref* target);
    bool containsTarget(const Ref* target) const;
    void clearTargets();

    // Looks.

    Sprite* createSprite() override;
    void moveTo(float seconds, Point position) override;
    /// Stops walking and stands.
    void stop();
    void pause();
    void resume();
    /// Reaches the figure and its shadow.
    void setOpacity(int opacity) override;
    /// Turns the figure grey.
    void setPetrified(bool petrified);
    /// Shows another picture for a while. Skeletal tiles ignore it.
    void setDisplay(SpriteFrame* frame, float seconds);
    void resumeDisplay();
    /// The aura that marks the tiles of a possible ultimate.
    void enableUltiElimination();
    void disableUltiElinination();

protected:
    Node* getFigure() const override;

private:
    bool isRanged() const { return range_ == 1; }
    /// "soldier<mid>_l<grade>" and the suffix.
    std::string artName(const char* suffix) const;
    /// "stand", "stand2" or "stand3", by star.
    std::string motionName(const char* motion) const;
    Sprite* createSkeletalSprite();
    void castWithFrames();
    void animationStateEvent(Skeleton* skeleton, int track, SkeletonEventType type, const SkeletonEvent* event,
                             int loopCount);

    bool locked_ = false;
    bool blocked_ = false;
    RefPtr<Sprite> buffIcon_;
    RefPtr<Array> targets_;
    RefPtr<Skeleton> skeleton_;
    AttackFunc attackFunc_;
};
