// Locking and selling units, and making room for more.

#include "devserver/features/Roster.h"

#include <algorithm>

namespace devserver {

// Searches all of the account's teams, not just the one that fights, so a unit kept in a reserve
// team also counts as in use.
bool Roster::isInTeam(int id) const {
    return std::ranges::any_of(account_.teams, [&](const Team& team) {
        return kind == Kind::kHero ? team.heroId == id : std::ranges::count(team.soldierIds, id) > 0;
    });
}

Unit Roster::giveUp(int id) const {
    // Copied rather than referenced, because the erase below removes the element and the caller
    // still needs its mid, star and level.
    const Unit unit = get(id);
    require(!unit.locked && !isInTeam(id));
    std::erase_if(kind == Kind::kHero ? account_.heroes : account_.soldiers,
                  [id](const Unit& owned) { return owned.id == id; });
    for (Gear& gear : account_.gears) {
        // Gear of a hero who leaves goes back to 0, worn by nobody. The kind check matters because
        // gear names only hero ids: giving up soldier 5 must not strip hero 5.
        if (kind == Kind::kHero && gear.heroId == id) gear.heroId = 0;
    }
    return unit;
}

namespace {

template <Kind kKind>
Response lock(Request& request) {
    Roster(request, kKind).get(request.integer(0)).locked = request.integer(1) != 0;
    return {};
}

template <Kind kKind>
Response sell(Request& request) {
    const Roster roster(request, kKind);
    for (const int id : request.integers(0)) {
        const Unit unit = roster.giveUp(id);
        const Row& row = request.world.tables[roster.noun()].get({{"mid", unit.mid}, {"star", unit.star}});
        // A level 1 unit brings the plain price and each further level adds pricediff. With price
        // 100 and pricediff 20, a level 4 unit brings 100 + 20 * 3 = 160.
        request.world.give(request.player(),
                           Reward::gold(row.integer("price") + row.integer("pricediff") * (unit.level - 1)));
    }
    return Response(request.player().gold);
}

template <Kind kKind>
Response expand(Request& request) {
    const std::string noun = Roster(request, kKind).noun();
    const char* purchases = kKind == Kind::kHero ? deed::kExpandHeroes : deed::kExpandSoldiers;
    Tables& tables = request.world.tables;
    Account& player = request.player();
    require(player.ever(purchases) < tables.setting("expand_" + noun + "_limit"), code::kLimitReached);
    player.pay(Reward::diamonds(tables.setting("cost_per_expand_" + noun)));
    // Counted after the payment, so a refused payment uses up no purchase.
    player.count(purchases);
    return {};
}

const Feature kFeature([](Features& f) {
    f.command("lockhero", lock<Kind::kHero>);
    f.command("locksoldier", lock<Kind::kSoldier>);
    f.command("sellhero", sell<Kind::kHero>);
    f.command("sellsoldier", sell<Kind::kSoldier>);
    f.command("expandhero", expand<Kind::kHero>);
    f.command("expandsoldier", expand<Kind::kSoldier>);
});

}  // namespace
}  // namespace devserver
