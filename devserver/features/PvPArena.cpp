// The arena around the bases: the ladder, the lists of opponents, a look at another base, the reports of attacks on
// the player's own base and buying off a cool-down.

#include "devserver/features/PvPReports.h"

namespace devserver::pvp {
namespace {

// Distances in rank, not numbers of entries: a player at rank 10 sees ranks 5 to 12, its own
// included.
constexpr int kShownAbove = 5;
constexpr int kShownBelow = 2;
constexpr int kLootChoices = 6;
constexpr int kRankingShown = 20;
constexpr int kReportsKept = 20;

/// Those who hold a place on the ladder, best first.
std::vector<Account*> ladder(World& world) {
    // The erase and the sort work on a local vector of pointers, so no account is moved or changed
    // by asking for the ladder.
    std::vector<Account*> players = world.players();
    // Rank 0 means "no place yet". Left in, such accounts would sort ahead of rank 1.
    std::erase_if(players, [](Account* player) { return arenaOf(*player).rank == 0; });
    std::ranges::stable_sort(players, {}, [](Account* player) { return arenaOf(*player).rank; });
    return players;
}

/// The hero who leads the defence, or else the current team.
const Unit* leader(Account& account) {
    // The pointer leads into the account's own list of heroes, so it holds only until that list
    // changes. It is null when neither the defending team nor the current one has a hero the
    // account owns.
    if (const Unit* hero = defenceHero(account)) return hero;
    const auto found = std::ranges::find(account.heroes, account.currentTeam().heroId, &Unit::id);
    return found == account.heroes.end() ? nullptr : &*found;
}

// Without a leader the three hero fields are 0 rather than left out, so the rank stays in the same
// position of the record.
std::string arenaRecord(Account* player) {
    const Unit* hero = leader(*player);
    return record(player->uid, player->nickname, player->level, hero ? hero->mid : 0, hero ? hero->star : 0,
                  hero ? hero->level : 0, arenaOf(*player).rank);
}

// Stored cool-downs are points in time, while the reply carries the seconds that remain: with now
// at 1000 an end of 1300 gives 300, and an end of 900 gives 0. Both kinds of battle report what is
// left of the day, whichever list was asked for.
Response targetsReply(World& world, Account& player, int64_t cooldownEnd, const std::vector<Account*>& targets) {
    Response response(battlesLeft(world, player, kLadder), battlesLeft(world, player, kLoot),
                      std::max<int64_t>(cooldownEnd - world.now, 0));
    std::vector<std::string> records;
    records.reserve(targets.size());
    for (Account* target : targets) records.push_back(arenaRecord(target));
    return response.addList(records);
}

Response loadPvpRank(Request& request) {
    std::vector<Account*> best = ladder(request.world);
    // The cut keeps the best only because the ladder is sorted already. The player's own rank goes
    // ahead of the list, since the player may stand below the cut, and it is 0 for a player
    // without a place.
    if (std::ssize(best) > kRankingShown) best.resize(kRankingShown);
    std::vector<std::string> records;
    records.reserve(best.size());
    for (Account* player : best) records.push_back(arenaRecord(player));
    return Response(arenaOf(request.player()).rank).addList(records);
}

/// Those just above the player on the ladder, the player, and a few below. Who has no place yet sees the last ones.
Response loadPvpTargets(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    const std::vector<Account*> all = ladder(world);
    int own = arenaOf(player).rank;
    // A newcomer is treated as standing one below the last: if the last rank is 12, own becomes 13
    // and the window of 8 to 15 shows 8 to 12. This is only for the look at the list; no rank is
    // stored.
    if (own == 0) own = all.empty() ? 1 : arenaOf(*all.back()).rank + 1;
    std::vector<Account*> near;
    for (Account* other : all) {
        const int rank = arenaOf(*other).rank;
        // Compares ranks, not positions in the vector, so a gap in the ranks makes the list
        // shorter instead of shifting it.
        if (rank >= own - kShownAbove && rank <= own + kShownBelow) near.push_back(other);
    }
    return targetsReply(world, player, arenaOf(player).ladderCooldownEnd, near);
}

/// Bases that are not protected, nearest in level first.
Response loadLootTargets(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    std::vector<Account*> open = world.players();
    // Filtering comes before the cut below, or protected bases would use up some of the few
    // choices. A protection that ends exactly now no longer counts.
    std::erase_if(open,
                  [&](const Account* other) { return other->uid == player.uid || other->protectedUntil > world.now; });
    // The distance works both ways: for a player of level 10, levels 8 and 12 are equally near,
    // and the stable sort leaves such ties in the order they came in.
    std::ranges::stable_sort(open, {}, [&](const Account* other) { return std::abs(other->level - player.level); });
    if (std::ssize(open) > kLootChoices) open.resize(kLootChoices);
    return targetsReply(world, player, arenaOf(player).lootCooldownEnd, open);
}

/// Another player's base and defence team, and what a raid on it would take.
Response loadBuildingsById(Request& request) {
    World& world = request.world;
    const int lootFlag = request.integer(1);
    Account* target = world.find(request.integer(0));
    // An account that has no nickname yet is answered as if it did not exist.
    require(target != nullptr && !target->nickname.empty(), code::kNotOwned);

    Response response(lootFlag, target->uid, target->nickname);
    std::vector<std::string> soldiers;
    std::vector<std::string> gears;
    if (const Unit* hero = defenceHero(*target)) {
        response.add(hero->mid, hero->star, hero->level);
        const Team& team = target->team(baseOf(*target).defendTeam);
        for (const int id : team.soldierIds) {
            const Unit& soldier = target->soldier(id);
            soldiers.push_back(record(soldier.mid, soldier.star, soldier.level));
        }
        for (const Gear& gear : target->gears) {
            if (gear.heroId == hero->id) gears.push_back(record(gear.mid, gear.level));
        }
    } else {
        // Three zeros hold the places of the hero's fields when nobody defends, so the target's
        // name and the lists keep their positions. Soldiers and gears are then sent as empty
        // lists.
        response.add(0, 0, 0);
    }
    std::vector<std::string> buildings;
    for (const Building& building : baseOf(*target).buildings) {
        // The castle stands on no place, so its record ends after the level; towers add their
        // place and gem.
        buildings.push_back(building.mid == kCastleKind ? record(building.id, building.mid, building.level)
                                                        : building.record());
    }
    response.addList(soldiers).addList(gears).addList(buildings);
    // Only a forecast: nothing is taken here. The raid works the amounts out again when the battle
    // ends, so they differ if the target's stock has changed by then.
    const Loot loot = lootOf(*target);
    return response.add(loot.honor, loot.gold, 0, loot.wood, loot.stone);
}

Response loadReports(Request& request) {
    return Response().addList(request.player().state<Reports>().list, &Report::record);
}

/// Clears the ladder (0) or loot (1) cool-down for diamonds, once the VIP level allows it.
Response resetPvpCd(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    const int which = request.integer(0);
    // Checked first because the choices below only ask for the ladder and would take every other
    // number for loot.
    require(which == kLadder || which == kLoot, code::kMalformed);
    const Row* vip = world.tables["vip"].find({{"viplevel", player.vip}});
    require(vip && vip->integer(which == kLadder ? "unlockfunc3" : "unlockfunc4") == 1);
    // Payment comes after the checks and before the clearing, so a player who is short of diamonds
    // keeps both the diamonds and the cool-down.
    player.pay(Reward::diamonds(world.tables.setting("clear_pvp_cd_price")), code::kDiamondsShort);
    Arena& arena = arenaOf(player);
    (which == kLadder ? arena.ladderCooldownEnd : arena.lootCooldownEnd) = 0;
    return Response(which, player.diamonds);
}

const Feature kFeature([](Features& f) {
    f.command("loadpvprank", loadPvpRank);
    f.command("loadpvptargets", loadPvpTargets);
    f.command("loadloottargets", loadLootTargets);
    f.command("loadbuildingsbyid", loadBuildingsById);
    f.command("loadbattlefieldreport", loadReports);
    f.command("resetpvpcd", resetPvpCd);
});

}  // namespace

STORED(Report, time, attackerUid, nickname, type, state, rankOrGold, wood, stone)
STORED(Reports, list)

std::string Report::record() const {
    // The qualified name is needed: inside this member a plain `record` would find the member
    // itself, which takes no arguments.
    return devserver::record(time, attackerUid, nickname, type, state, rankOrGold, wood, stone);
}

void addReport(Account& defender, Report report) {
    std::vector<Report>& list = defender.state<Reports>().list;
    list.push_back(std::move(report));
    // Drops from the front, where the oldest stand: with 21 reports the range to erase is just the
    // first one. Up to 20 the test keeps `end() - kReportsKept` from reaching before the
    // beginning.
    if (std::ssize(list) > kReportsKept) list.erase(list.begin(), list.end() - kReportsKept);
}

}  // namespace devserver::pvp
