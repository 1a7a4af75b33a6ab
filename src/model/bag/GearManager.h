#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/EngineTypes.h"

class Gear;
class Reply;

/// The cache of the player's gear, and who wears what.
class GearManager : public Ref {
public:
    static GearManager* getInstance();
    GearManager();

    /// The list must be loaded again: also after a gear command that was refused or whose answer could not be read,
    /// since the server may have carried it out all the same.
    PROPERTY(bool, Dirty, dirty_, true);

    /// Asks the server, unless the list is there and clean.
    void loadGears();
    /// Every piece; null, after asking the server, while the list is missing or dirty.
    Array* getGears();
    /// The same without asking.
    Array* cachedGears() const { return dirty_ ? nullptr : gears_.get(); }
    /// Always null: fragments are kept by the ItemManager.
    Array* getGearFragments() const { return nullptr; }
    /// From position to the Gear worn there; never null.
    Dictionary* getGearsByHeroId(int64_t heroId) const;
    /// The same, for the pieces of one set.
    Dictionary* getGearCordByHeroId(int cordId, int64_t heroId) const;

    /// Both ask the server; the cache changes when it agrees.
    void putOnGear(Gear* gear, int64_t heroId);
    void takeOffGear(Gear* gear) { putOnGear(gear, 0); }

    /// The piece of this id in the list takes the level. A screen may hold a piece of a list that a reload of the
    /// account has since replaced, and what it upgrades must show in the list too.
    void setLevelOf(int64_t id, int level);
    void addGear(Gear* gear);
    /// The listed pieces of those ids leave the list and their wearers.
    void removeGears(const std::vector<Gear*>& gears);

private:
    void onGearsLoaded(const Reply& reply);
    void onPutOnGear(const Reply& reply);
    Gear* findGear(int64_t id) const;
    void moveGear(Gear* gear, int64_t heroId);
    int powerAfterMove(Gear* gear, int64_t heroId);

    RefPtr<Array> gears_;
    std::map<int64_t, RefPtr<Dictionary>> wornByHero_;
};
