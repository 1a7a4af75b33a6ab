// Composing the three teams and choosing the one that fights.

#include <set>

#include "devserver/Feature.h"

namespace devserver {
namespace {

constexpr int kFodderHero = 201;
constexpr int kFodderSoldier = 202;

void requireFitToFight(Account& player, const Team& team) {
    require(player.hero(team.heroId).mid != kFodderHero);
    // The set drops repeats, so its size falls short when two soldiers share a mid: 3, 3 and 5
    // leave two kinds for three soldiers. This refuses two different soldiers of one kind as well
    // as one listed twice.
    std::set<int> kinds;
    for (const int id : team.soldierIds) kinds.insert(player.soldier(id).mid);
    require(kinds.size() == team.soldierIds.size() && !kinds.contains(kFodderSoldier));
}

Response saveTeam(Request& request) {
    Account& player = request.player();
    const int teamId = request.integer(0);
    Team team{.heroId = request.integer(2)};
    const std::vector<int> soldierIds = request.integers(3);
    // Must come before the copy, which writes into an array of fixed size and would run past its
    // end with a longer list.
    require(soldierIds.size() == team.soldierIds.size(), code::kMalformed);
    std::ranges::copy(soldierIds, team.soldierIds.begin());

    // A team with no hero and no soldiers empties its place. That is allowed except for the team
    // now chosen to fight.
    if (team.heroId == 0 && team.soldierIds == Team().soldierIds) {
        require(teamId != player.teamId);
    } else {
        requireFitToFight(player, team);
    }
    player.team(teamId) = team;
    player.power = request.integer(1);
    return {};
}

Response changeTeam(Request& request) {
    Account& player = request.player();
    player.teamId = request.integer(0);
    require(player.currentTeam().heroId != 0);
    player.power = request.integer(1);
    return {};
}

const Feature kFeature([](Features& f) {
    f.command("saveteam", saveTeam);
    f.command("changeteam", changeTeam);
});

}  // namespace
}  // namespace devserver
