#pragma once

#include "model/units/UnitModel.h"

/// A hero, owned or only shown. Its statistics come from the table, grown by level, and from the gear it wears.
class Hero : public UnitModel {
public:
    static constexpr int kSkillCount = 3;
    static constexpr int kPhysicalAttack = 1;

    enum AttackBonus {
        kNoBonus = -1,
        /// The value is a percentage, gained for each 5% of hit points lost below half.
        kDesperationBonus = 0,
        kFlatBonus = 1,
    };

    Hero() = default;
    Hero(int mid, int star, int level);
    static Hero* create(int mid, int star, int level);
    /// From "id,gainTime,mid,exp,level,star,skill1,skill2,skill3,locked".
    static Hero* createWithString(const std::string& text);

    /// A kind and star that the table lacks become the placeholder hero.
    void applyConfig() final;

    int64_t getGTime() const { return gainTime_; }
    void setGTime(int64_t time) { gainTime_ = time; }
    PROPERTY(int, Mp, mp_, 0);
    PROPERTY(int, Dodge, dodge_, 0);
    PROPERTY(int, AntiCrit, antiCrit_, 0);

    // The getters include the gear being worn. The setters store the bare value, so never feed one the other.
    int getHp() const;
    int getDamage() const override;
    int getDefence() const;
    int getMagicDefence() const;
    int getPower() const override;
    void setHp(int hp) { hp_ = hp; }
    void setDefence(int defence) { defence_ = defence; }
    void setMagicDefence(int defence) { magicDefence_ = defence; }

    // The same with other gear: a dictionary from position to Gear, or null for none.
    int getHpWithGears(Dictionary* gears) const;
    int getDamageWithGears(Dictionary* gears) const;
    int getDefenceWithGears(Dictionary* gears) const;
    int getMagicDefenceWithGears(Dictionary* gears) const;
    int getPowerWithGears(Dictionary* gears) const;

    // Battle

    READONLY_PROPERTY(int, CurHp, currentHp_, 0);
    READONLY_PROPERTY(int, CurMp, currentMp_, 0);
    /// Both are held between 0 and the maximum.
    void setCurHp(int hp);
    void setCurMp(int mp);

    int getFinalAttack() const;
    int getFinalDef() const;
    int getFinalMagicDef() const;
    void setAttackRatio(float ratio) { attackRatio_ = ratio; }
    void resumeAttack() { attackRatio_ = 1; }
    /// The kind is an AttackBonus.
    void setAttackBonus(int kind, int value);
    void clearBonus() { setAttackBonus(kNoBonus, 0); }

    // Skills, indexed from 0. Each star unlocks one.

    READONLY_PROPERTY(int, SLevel1, skillLevel1_, 1);
    READONLY_PROPERTY(int, SLevel2, skillLevel2_, 1);
    READONLY_PROPERTY(int, SLevel3, skillLevel3_, 1);
    int getSkillLevel(int index) const;
    bool isSkillLocked(int index) const { return index >= star_; }
    /// The level that a battle uses: 0 while the skill is locked, or the tutorial has not yet come to skills.
    int getBattleSkillLevel(int index) const;

    // Display

    /// The hero's name.
    std::string getHeroType() const;
    std::string getName() const override { return getHeroType(); }
    Sprite* getAvatar(bool withLevel = true) const override;
    /// The avatar with its level centred.
    Sprite* getLargeAvatar(bool withLevel = true) const;
    Sprite* getBattleAvatar() const;
    Sprite* getPortrait(bool withBackground = false, bool withName = false, bool withBuff = false) const override;

protected:
    friend class RecordWriter;

    /// Through the model's writer.
    void setSkillLevel(int index, int level);

private:
    Dictionary* wornGears() const;
    float defenceFactor() const;
    int desperationSteps() const;

    int hp_ = 0;
    int defence_ = 0;
    int magicDefence_ = 0;
    int bonusKind_ = kNoBonus;
    int bonusValue_ = 0;
    float attackRatio_ = 1;
};
