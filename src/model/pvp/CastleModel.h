#pragma once

#include <array>
#include <vector>

#include "model/Player.h"
#include "model/pvp/TowerModel.h"

class Gear;

/// The castle of a base: a building with build places around it and a defence team that strengthens it.
class CastleModel : public TowerModel {
public:
    static constexpr int kPlaceCount = 21;
    /// Tag of the castle's own picture.
    static constexpr int kPictureTag = 9;

    CastleModel(int mid, int level);
    static CastleModel* create(int mid, int level);
    static CastleModel* createWithTower(TowerModel* tower);

    /// Also unlocks the level's build places.
    void applyConfig() override;

    /// An Integer for each place: 1 unlocked, 0 locked.
    READONLY_PROPERTY(RefPtr<Array>, BuildablePlaces, places_);
    bool isPlaceUnlocked(int place) const;
    /// The first level from `level` on at which a castle of kind `mid` has unlocked `place`, or the first level that
    /// the table lacks.
    static int levelUnlocking(int mid, int place, int level);

    /// Takes the defenders from the player's team with that id; false when there is none.
    bool setTeamid(int64_t teamId);
    READONLY_PROPERTY(RefPtr<Hero>, Hero, hero_);
    void setHero(Hero* hero);
    SoldierModel* getSoldier(int slot) const;
    void setSoldier(SoldierModel* soldier, int slot);
    /// The gear of another player's hero, which the gear cache does not know.
    void setGears(const std::vector<Gear*>& gears);
    /// The power that was set, or else that of the defenders.
    int getTeamPower() const;
    void setTeamPower(int power) { teamPower_ = power; }

    // What the defence team adds to the castle.
    int getExtraHP() const;
    int getExtraDef() const;
    int getExtraMDef() const;
    int getExtraAttack() const;

    Sprite* getAvatar(bool withLevel = false) const override;
    Sprite* getPortrait(bool withLevel) const override;

private:
    void unlockPlaces();
    int teamBonus(const char* systemKey) const;

    std::array<RefPtr<SoldierModel>, TeamSlot::kSoldiers> soldiers_;
    RefPtr<Dictionary> gears_;
    int teamPower_ = 0;
};
