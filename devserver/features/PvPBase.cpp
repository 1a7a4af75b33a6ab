// Each player's base and standing in the arena, and those of the seeded world.

#include "devserver/features/PvP.h"

namespace devserver::pvp {
namespace {

struct Seed {
    int castleLevel;
    /// Kind, level, place and gem of each tower.
    std::vector<std::array<int, 4>> towers;
};

/// From the weakest rival to the strongest. Every kind of tower and every gem stands somewhere.
Seed rivalBase(size_t strength) {
    // Whole-number division raises the level with every third rival: strengths 0 to 2 give 1, 3 to
    // 5 give 2, 6 to 8 give 3. The castle's level is held at 5 at most.
    const int level = 1 + static_cast<int>(strength) / 3;
    Seed seed{std::min(level, 5), {{2, level, 3, 0}, {3, level, 10, 0}}};
    if (strength >= 1) seed.towers.push_back({4, level, 9, 0});
    // The gem runs through 1 to 3 with the strength: 3 gives 1, 4 gives 2, 5 gives 3. The second
    // tower of this kind, from strength 6 on, is one step ahead, so the two never carry the same
    // gem.
    if (strength >= 3) seed.towers.push_back({6, level, 4, 1 + static_cast<int>(strength) % 3});
    if (strength >= 4) seed.towers.push_back({5, level, 11, 0});
    if (strength >= 6) seed.towers.push_back({6, level, 2, 1 + static_cast<int>(strength + 1) % 3});
    if (strength >= 9) seed.towers.push_back({2, level, 12, 0});
    return seed;
}

void build(Base& base, const Seed& seed) {
    // `baseOf` has already put a castle of level 1 into an empty base. Without clearing, the base
    // would end up with two castles.
    base.buildings.clear();
    base.add(kCastleKind, seed.castleLevel, -1);
    for (const auto& [mid, level, place, gem] : seed.towers) base.add(mid, level, place, gem);
}

// Expects at least three rivals, since the veteran's rank is their number less two and rank 0
// would mean no place.
void seedArena(World&, Account& veteran, const std::vector<Account*>& rivals) {
    // The strongest rival leads the ladder, and the veteran stands below most, so that it can climb.
    const int veteranRank = static_cast<int>(rivals.size()) - 2;
    for (size_t i = 0; i < rivals.size(); ++i) {
        build(baseOf(*rivals[i]), rivalBase(i));
        const int rank = static_cast<int>(rivals.size() - i);
        // Opens a gap for the veteran. With ten rivals its rank is 8: the strongest seven keep
        // ranks 1 to 7, and the others move from 8, 9 and 10 to 9, 10 and 11, so that no rank is
        // given twice.
        arenaOf(*rivals[i]).rank = rank < veteranRank ? rank : rank + 1;
    }
    arenaOf(veteran).rank = veteranRank;
    build(baseOf(veteran), {3, {{2, 3, 3, 0}, {3, 2, 9, 0}, {4, 2, 11, 0}, {6, 3, 10, 2}}});
}

}  // namespace

std::string Building::record() const {
    return fmt::format("{},{},{},{},{}", id, mid, level, place, gem);
}

// The counter only goes up, so the id of a destroyed building is not handed out again.
Building& Base::add(int mid, int level, int place, int gem) {
    return buildings.emplace_back(Building{++lastId, mid, level, place, gem});
}

STORED(Building, id, mid, level, place, gem)
STORED(Base, buildings, defendTeam, lastId)
STORED(Arena, rank, ladderCooldownEnd, lootCooldownEnd)

Base& baseOf(Account& account) {
    Base& base = account.state<Base>();
    // A base is given its castle on first use. Code that asks for the castle should therefore come
    // through here, not through the account's state.
    if (base.buildings.empty()) base.add(kCastleKind, 1, -1);
    return base;
}

Arena& arenaOf(Account& account) {
    return account.state<Arena>();
}

int battlesLeft(World& world, Account& account, int battleType) {
    const bool ladder = battleType == kLadder;
    const int limit = world.tables.setting(ladder ? "pvp_rank_attack_daily_limit" : "pvp_rob_attack_daily_limit");
    // Never negative, even if the limit is set below what was already fought today. A battle type
    // other than kLadder is counted as loot.
    return std::max(0, limit - account.today(ladder ? deed::kFightLadder : deed::kFightLoot));
}

Loot lootOf(const Account& target) {
    // A tenth in whole numbers: 95 gold yield 9, and fewer than 10 yield nothing. The honour
    // depends on the target's level alone, 27 at level 7, and is not part of its stock.
    return {.honor = 20 + target.level, .gold = target.gold / 10, .wood = target.wood / 10, .stone = target.stone / 10};
}

const Unit* defenceHero(Account& account) {
    // Team numbers start at 1 and the vector at 0. The clamp turns an unset or odd number into one
    // of the first three teams.
    const Team& team = account.teams.at(static_cast<size_t>(std::clamp(baseOf(account).defendTeam, 1, 3) - 1));
    for (const Unit& hero : account.heroes) {
        // A hero id of 0 marks an empty slot. A team whose hero is no longer owned counts as
        // undefended too, and the caller gets null.
        if (hero.id == team.heroId && team.heroId != 0) return &hero;
    }
    return nullptr;
}

namespace {
const Feature kFeature([](Features& f) { f.seed(seedArena); });
}  // namespace

}  // namespace devserver::pvp
