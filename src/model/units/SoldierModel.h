#pragma once

#include "model/units/UnitModel.h"

/// A soldier of some kind, star and level: owned, defending a base, or only shown.
class SoldierModel : public UnitModel {
public:
    static constexpr int kMaxStar = 5;

    SoldierModel() = default;
    SoldierModel(int mid, int star, int level);
    static SoldierModel* create(int mid, int star, int level);
    /// From "id,gainTime,mid,exp,level,star,locked".
    static SoldierModel* createWithString(const std::string& text);
    /// From "mid,star,level"; null when the text is no such record.
    static SoldierModel* createWithSimpleString(const std::string& text);

    /// A kind and star that the table lacks keep the values they have.
    void applyConfig() final;

    int64_t getGtime() const { return gainTime_; }
    void setGtime(int64_t time) { gainTime_ = time; }
    int getAtkType() const { return attackType_; }
    void setAtkType(int type) { attackType_ = type; }
    PROPERTY(int, Combo, combo_, 0);
    PROPERTY(int, Crit, crit_, 0);

    int getPower() const override;
    /// What this soldier adds to the power of a team.
    int getTeamShare() const;

    std::string getName() const override;
    Sprite* getAvatar(bool withLevel = true) const override;
    Sprite* getPortrait(bool withBackground = false, bool withName = false, bool withBuff = false) const override;

protected:
    /// Held to kMaxStar.
    void setStar(int star) final;
};
