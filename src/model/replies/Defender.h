#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Player.h"
#include "model/bag/Gear.h"
#include "model/pvp/TowerModel.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"

class Record;
class Reply;

/// Another player's base and defence team, as the replies that start a battle ("pvpbattlestart") or show a base
/// describe them.
struct Defender {
    /// Nothing when the reply holds fewer fields than its own counts announce.
    static std::optional<Defender> read(const Record& reply);
    /// The kind of battle, as far as the reply goes.
    static int battleTypeIn(const Record& reply);

    /// Hands the team to a castle or a castle's model. Without a hero there is no team, and the result is false.
    template <class Castle>
    bool garrison(Castle& castle) const {
        if (!hero) return false;
        castle.setHero(hero);
        castle.setGears(std::vector<Gear*>(gears.begin(), gears.end()));
        for (size_t slot = 0; slot < soldiers.size(); ++slot) {
            if (soldiers[slot]) castle.setSoldier(soldiers[slot], static_cast<int>(slot));
        }
        return true;
    }

    /// 0 for the ladder, and else loot.
    int battleType = 0;
    int uid = 0;
    std::string nickname;
    RefPtr<Hero> hero;
    /// A slot may be empty.
    std::array<RefPtr<SoldierModel>, TeamSlot::kSoldiers> soldiers;
    std::vector<RefPtr<Gear>> gears;
    /// In reply order; the castle is a CastleModel.
    std::vector<RefPtr<TowerModel>> buildings;
    /// The first field after all this.
    int nextField = 0;
};

/// The answer to "loadbuildingsbyid": the defender, and what a battle won would take from him.
struct DefenderBaseReply {
    /// A success cut before the last of the gains, or whose lists were cut, reads as a network failure.
    int code = 0;
    std::optional<Defender> defender;
    int honor = 0;
    int gold = 0;
    /// Not read: the server sends 0 here.
    int spare = 0;
    int wood = 0;
    int stone = 0;

    static DefenderBaseReply read(const Reply& reply);
};
