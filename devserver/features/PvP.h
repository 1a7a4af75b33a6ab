#pragma once

// What the features of player versus player share: each player's base and standing in the arena.

#include "devserver/Feature.h"

namespace devserver::pvp {

inline constexpr int kCastleKind = 1;
inline constexpr int kGemTowerKind = 6;
inline constexpr int kLadder = 0;
inline constexpr int kLoot = 1;

/// A building of a base; the castle has no place.
struct Building {
    int id = 0;
    int mid = 0;
    int level = 1;
    int place = -1;
    int gem = 0;

    /// "id,mid,level,place,gem", as the game reads it.
    std::string record() const;
};

/// The castle comes first.
struct Base {
    static constexpr auto kKey = "base";
    std::vector<Building> buildings;
    int defendTeam = 1;
    int lastId = 0;

    Building& castle() { return buildings.front(); }
    Building& add(int mid, int level, int place, int gem = 0);
};

/// The player's standing in the arena. The battles of a day are counted as the account's deeds.
struct Arena {
    static constexpr auto kKey = "arena";
    /// 0 for a player who has never won a ladder battle.
    int rank = 0;
    int64_t ladderCooldownEnd = 0;
    int64_t lootCooldownEnd = 0;
};

/// Every player has a base: a new one gets a castle of level 1.
Base& baseOf(Account& account);
Arena& arenaOf(Account& account);

/// The battles of each kind that are left today.
int battlesLeft(World& world, Account& account, int battleType);

/// What a successful raid on a base takes: a tenth of its owner's stores, and honour by the owner's level.
struct Loot {
    int honor = 0;
    int gold = 0;
    int wood = 0;
    int stone = 0;
};
Loot lootOf(const Account& target);

/// The defence team's hero, which may be missing.
const Unit* defenceHero(Account& account);

}  // namespace devserver::pvp
