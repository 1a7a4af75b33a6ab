#pragma once

#include <string>
#include <vector>

#include "core/EngineTypes.h"
#include "engine/actions/Action.h"
#include "engine/widgets/MenuItem.h"

class BasicBattleScene;
class Hero;
struct LuaArg;

/// One of the hero's skills in a battle: its button, its mana and cooldown, and the script that carries it out.
/// The battle gives the button its normal image (`getIcon`) and its callback.
class HeroSkill : public MenuItemSprite {
public:
    enum TargetType : int { kTargetEnemy = 0, kTargetTile = 1 };

    /// The index counts from 0. A level of 0 locks the skill.
    static HeroSkill* create(int heroMid, int level, int index, int damageType);
    /// The hero's skill at that index, at the level that a battle uses.
    static HeroSkill* forHero(const Hero& hero, int index);
    /// A skill without a script.
    HeroSkill(int heroMid, int level, int index);
    ~HeroSkill() override;
    /// Binds the skill to its script and runs the script's "initHeroSkill".
    void initWithLua(const std::string& file);

    // Where the enemy is; a skill of another battle replaces these.

    virtual float getENEMY_X() const { return 15; }
    virtual float getENEMY_Y() const { return 285; }
    virtual BasicBattleScene* getScene() const;
    /// The corner of a cell, within the enemy's grid.
    virtual Point getTargetPosAt(int cell) const;

    // Firing.

    /// Fires at once, unless a target has to be picked first: then it listens for the pick or its cancellation.
    void start(Array* targets, bool bossExists, int bossIndex);
    /// Shows the skill's name and then plays it on the event's unit. The event may be null.
    void showText(Event* event);
    /// Spends the mana, starts the cooldown and runs the script.
    void play(Ref* target);
    /// Stops waiting for a target.
    void cancel(Event* event = nullptr);
    bool needToSelectTarget() const { return needsTarget_; }
    int targetTypeNeeded() const { return targetType_; }
    void setTargetRequire(bool needed, int type = kTargetEnemy);
    /// Has no effect; scripts may call it.
    void playHit() {}
    void playAudio(int variant = 0);

    /// The buff row calls these when it takes the skill's buff, once a second while it lasts, and at its end.
    void addBuff();
    void effectOnTime();
    void cancelBuff();

    // Mana, cooldown and lock.

    /// The mana segments that it needs and spends.
    int getMp() const { return assist_ ? 0 : skillIdx_ + 1; }
    /// The event carries the number of full segments. The battle registers it.
    void checkMana(Event* event);
    void adequateOfMana();
    void outOfMana();
    bool isManaAdequate() const { return manaAdequate_; }
    /// The grey cover of a skill without mana, and the glow of one with; the glow is null until first shown.
    Sprite* getCover() const { return cover_; }
    Sprite* getReadyAnimation() const { return readyAnimation_; }

    float getCoolDown() const { return coolDown_; }
    /// Ignores 0 and less.
    void setCoolDown(float seconds);
    bool isCooling() const { return cooling_; }
    void cooldownCallBack();
    void pauseCD();
    void resumeCD();

    bool isLocked() const { return locked_; }
    void addLock();
    /// The skill of a friend's hero, which costs no mana.
    bool isAssist() const { return assist_; }
    void setAssist();
    /// Set by the script while it cannot be fired again.
    bool isAnimating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }
    /// The hero's sheets and the sounds of its skills, for the battle to read ahead.
    void preload(Preloader& preloader) const;

    // What the script works with.

    READONLY_PROPERTY(int, HeroMid, heroMid_, 0);
    READONLY_PROPERTY(int, SkillLevel, skillLevel_, 0);
    READONLY_PROPERTY(int, SkillIdx, skillIdx_, 0);
    READONLY_PROPERTY(RefPtr<Dictionary>, SkillDetail, skillDetail_);
    /// The script's own values. Nodes kept here are removed with the skill.
    READONLY_PROPERTY(RefPtr<Dictionary>, Data, data_);
    PROPERTY(int, DamageType, damageType_, 1);
    PROPERTY(float, Value, value_, 0);
    float getValueDevX() const { return valueDev_.x; }
    float getValueDevY() const { return valueDev_.y; }
    void setValueDev(float low, float high) { valueDev_ = {low, high}; }
    /// A random percentage from that range.
    int getFloatValue() const;
    PROPERTY(int, BuffType, buffType_, -1);
    PROPERTY(int, BuffTime, buffTime_, 0);

    READONLY_PROPERTY(RefPtr<Array>, Targets, targets_);
    PROPERTY(int, BossExists, bossExists_, 0);
    PROPERTY(int, BossIndex, bossIndex_, -1);

    /// Where its effects start.
    PROPERTY(Point, OriginPos, originPos_, 49, 35);
    READONLY_PROPERTY(Point, TargetDev, targetDev_);
    void setTargetDev(float x, float y) { targetDev_ = {x, y}; }
    PROPERTY(float, Velocity, velocity_, 800);
    PROPERTY(RefPtr<Action>, Effect, effect_);
    PROPERTY(RefPtr<Action>, HitEffect, hitEffect_);
    /// An empty sprite, new at each use.
    READONLY_PROPERTY(RefPtr<Sprite>, Sprite, sprite_);
    READONLY_PROPERTY(RefPtr<Sprite>, Icon, icon_);
    void setIcon(Sprite* icon);
    /// The same picture, for the buff row.
    READONLY_PROPERTY(RefPtr<Sprite>, BuffIcon, buffIcon_);
    void setBuffIcon(Sprite* icon);

protected:
    /// The rest of `create`: binds the script that this function of "HeroSkillFactory.lua" names, and locks level 0.
    void setUp(const char* factoryFunction, int damageType);

private:
    void readSkillDetail();
    void addCooldownDisplay();
    void callScript(const char* function, const std::vector<LuaArg>& arguments);
    Ref* resolveTarget(Event* event) const;
    void showBanner(Ref* target);
    void startCooldown();

    std::string skillName_;
    Point valueDev_;
    float coolDown_ = 2;
    int targetType_ = kTargetEnemy;
    unsigned audioId_ = ~0u;
    bool needsTarget_ = false;
    bool locked_ = false;
    bool assist_ = false;
    bool animating_ = false;
    bool cooling_ = false;
    bool manaAdequate_ = false;
    RefPtr<Sprite> cover_;
    RefPtr<Sprite> readyAnimation_;
    RefPtr<ProgressTimer> cooldownTimer_;
};
