#pragma once

#include <cstdint>
#include <string>

#include "core/EngineTypes.h"

/// One building of a base, with the statistics and costs of its kind and level.
class TowerModel : public Ref {
    friend class RecordWriter;

public:
    static constexpr int kNoPlace = -1;
    /// Tag of the gem on an avatar or portrait.
    static constexpr int kGemTag = 10;

    TowerModel(int mid, int level, int gem);
    static TowerModel* create(int mid, int level, int gem = 0);
    /// From "id,mid,level" with an optional place and gem. The castle's record gives a CastleModel.
    static TowerModel* createWithString(const std::string& text);

    /// Reads the table again; a level that it lacks only clears `hasConfig`.
    virtual void applyConfig();
    bool hasConfig() const { return hasConfig_; }
    bool isCastle() const { return isCastle_; }

    PROPERTY(int64_t, Id, id_, 0);
    PROPERTY(int, Mid, mid_, 0);
    READONLY_PROPERTY(int, Level, level_, 0);
    /// Chooses the pictures.
    PROPERTY(int, Star, star_, 0);
    PROPERTY(int, Gem, gem_, 0);
    PROPERTY(int, ToGem, toGem_, 0);
    PROPERTY(int, Pos, place_, kNoPlace);

    PROPERTY(int, HP, hp_, 0);
    PROPERTY(int, Damage, damage_, 0);
    PROPERTY(int, AtkType, attackType_, 0);
    PROPERTY(int, Crit, crit_, 0);
    PROPERTY(int, Def, defence_, 0);
    PROPERTY(int, MDef, magicDefence_, 0);
    /// The shortest and longest wait between shots.
    PROPERTY(Point, CastCD, castCooldown_);

    PROPERTY(int, ReqUserLevel, requiredUserLevel_, 0);
    PROPERTY(int, ReqCastleLevel, requiredCastleLevel_, 0);
    /// What it costs to reach this level.
    PROPERTY(int, UpgradeGold, upgradeGold_, 0);
    PROPERTY(int, UpgradeDiamond, upgradeDiamond_, 0);
    PROPERTY(int, UpgradeWood, upgradeWood_, 0);
    PROPERTY(int, UpgradeStone, upgradeStone_, 0);
    PROPERTY(int, RecycleGold, recycleGold_, 0);
    PROPERTY(int, RecycleDiamond, recycleDiamond_, 0);
    PROPERTY(int, RecycleWood, recycleWood_, 0);
    PROPERTY(int, RecycleStone, recycleStone_, 0);

    /// The picture with its gem. An avatar never shows the level.
    virtual Sprite* getAvatar(bool withLevel = false) const;
    virtual Sprite* getPortrait(bool withLevel) const;
    /// The picture without its gem.
    Sprite* getBasePortrait(bool withLevel) const;

protected:
    /// An owned building's level changes only through the model's writer. Also reads the table again.
    void setLevel(int level);

    /// A sprite from the sheet of buildings.
    static Sprite* sheetSprite(const std::string& name);

private:
    bool isCastle_ = false;
    bool hasConfig_ = true;
};
