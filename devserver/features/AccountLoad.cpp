// The account and its lists, as the game loads them at login and whenever one has gone stale.

#include "devserver/Feature.h"

namespace devserver {
namespace {

// Chapter numbers have to stay below this, or the ids of two dungeon types would run into each
// other.
constexpr int kChaptersPerDungeonType = 10000;

// The reply has no field names: the game tells values apart by position, so a field that is added,
// dropped or moved shifts the meaning of those after it.
Response loadUser(Request& request) {
    Account& a = request.player();
    const Team& team = a.currentTeam();
    Response response(a.uid, a.nickname, a.level, a.exp, a.energy, a.gold, a.diamonds, a.honor, a.vip, a.recharged);
    response.add(a.energyRecoveredAt, team.heroId, fmt::format("{}", fmt::join(team.soldierIds, ",")));
    response.add(a.normal.chapter, a.normal.stage, a.elite.chapter, a.elite.stage, request.world.now, 0);
    response.add(a.today(deed::kReceiveEnergy), a.today(deed::kSendEnergy));
    response.add(a.ever(deed::kExpandHeroes), a.ever(deed::kExpandSoldiers), a.ever(deed::kExpandFriends));
    response.add(a.guideRecord, 0);
    for (const StageResult& s : a.stages) {
        // Types count from 1: chapter 3 of type 1 has the id 3, and chapter 3 of type 2 has 10003.
        const int id = (s.type - 1) * kChaptersPerDungeonType + s.chapter;
        // Each stage is one field, and no count goes before them, unlike in the lists made by
        // addList.
        response.add(record(id, s.stage, s.clearsToday, s.resetsToday, s.stars));
    }
    response.add(a.today(deed::kBuyEnergy), a.teamId);
    // Without an activity feature a single 0 closes the reply; otherwise that feature appends the
    // rest itself.
    if (!features().activityWindows) return response.add(0);
    features().activityWindows(request.world, a, response);
    return response;
}

Response loadHeroes(Request& request) {
    return Response().addList(request.player().heroes, &Unit::heroRecord);
}

Response loadSoldiers(Request& request) {
    return Response().addList(request.player().soldiers, &Unit::soldierRecord);
}

Response loadGears(Request& request) {
    return Response().addList(request.player().gears, &Gear::record);
}

Response loadConsumables(Request& request) {
    const Account& account = request.player();
    std::vector<std::string> records;
    for (const auto& [mid, amount] : account.consumables) {
        // A used-up stack can remain in the map with an amount of 0. Such entries are filtered
        // into a list first, because addList writes the count before the items and the two must
        // agree.
        if (amount > 0) records.push_back(record(mid, amount, account.today(deed::buyConsumable(mid))));
    }
    return Response().addList(records);
}

Response loadItems(Request& request) {
    const Account& account = request.player();
    const auto kind = static_cast<Kind>(request.integer(0));
    // The cast accepts any number, so this check has to come before the choice below, which would
    // take every other kind for fragments.
    require(kind == Kind::kItem || kind == Kind::kSoul || kind == Kind::kFragment, code::kMalformed);
    const auto& stacks = kind == Kind::kItem ? account.items : kind == Kind::kSoul ? account.souls : account.fragments;
    std::vector<std::string> records;
    for (const auto& [mid, amount] : stacks) {
        if (amount > 0) records.push_back(record(kind, account.uid, mid, amount));
    }
    return Response().addList(records);
}

Response loadTeams(Request& request) {
    // Teams are numbered from 1 by their position. Hero 7 with the soldiers 3 and 4 as the first
    // team gives "1,7,3,4,0".
    int id = 0;
    return Response().addList(request.player().teams, [&](const Team& team) {
        return fmt::format("{},{},{},0", ++id, team.heroId, fmt::join(team.soldierIds, ","));
    });
}

Response loadAll(Request& request) {
    // This command is open to visitors, so the device has not been checked yet. The nickname is
    // tested first: an account without one gets kNoPlayer even from a device that is not
    // authorised.
    require(!request.player().nickname.empty(), code::kNoPlayer);
    require(request.isAuthorised(), code::kNotAuthorised);
    // Each part keeps the command name under which it can also be loaded alone, so the reply reads
    // "loaduser;0;…:loadhero;0;…". The parts take no arguments and can therefore share this
    // request.
    return Response::joined({{"loaduser", loadUser(request)},
                             {"loadhero", loadHeroes(request)},
                             {"loadsoldier", loadSoldiers(request)},
                             {"loadgears", loadGears(request)},
                             {"loadconsumables", loadConsumables(request)}});
}

Response loadBadges(Request& request) {
    int mask = 0;
    for (const auto& [bit, isShown] : features().badges) {
        // Several rules may share a bit, and one that holds is enough to set it. Bits 0 and 3
        // together give 1 + 8 = 9.
        if (isShown(request.world, request.player())) mask |= 1 << bit;
    }
    return Response(mask);
}

// Runs during static initialisation, before main. Only loadall is registered for visitors; for the
// others the Request constructor has already checked the device.
const Feature kFeature([](Features& f) {
    f.command("loadall", loadAll, Sender::kVisitor);
    f.command("loadhero", loadHeroes);
    f.command("loadsoldier", loadSoldiers);
    f.command("loadgears", loadGears);
    f.command("loadconsumables", loadConsumables);
    f.command("loaditem", loadItems);
    f.command("loadteam", loadTeams);
    f.command("loadnewtip", loadBadges);
});

}  // namespace
}  // namespace devserver
