// Building the player's own base: towers, their places, levels and gems, and the team that defends it.

#include <set>

#include "devserver/features/PvP.h"
#include "devserver/world/Text.h"

namespace devserver::pvp {
namespace {

// Places run from 0 to 20. Which of them can be used at the moment is decided by the castle's row.
constexpr int kPlaces = 21;

// Null when the table has no such kind or level. Upgrading relies on this to notice that a
// building is at its highest level.
const Row* buildingRow(World& world, int mid, int level) {
    return world.tables["building"].find({{"mid", mid}, {"level", level}});
}

// Gives a reference into the base's own list, so it must not be used after a building has been
// added or removed.
Building& building(Base& base, int id) {
    const auto found = std::ranges::find(base.buildings, id, &Building::id);
    require(found != base.buildings.end(), code::kNoSuchBuilding);
    return *found;
}

bool isCastle(const Building& building) {
    return building.mid == kCastleKind;
}

std::vector<int> openPlaces(World& world, Base& base) {
    const Row* row = buildingRow(world, base.castle().mid, base.castle().level);
    // A castle level without a row opens no place at all, so every placement is then refused.
    return row ? integersIn(row->text("buildplaces")) : std::vector<int>{};
}

void requireFree(World& world, Base& base, int place) {
    const std::vector<int> open = openPlaces(world, base);
    require(std::ranges::find(open, place) != open.end(), code::kBadPosition1);
    // The castle, with its place of -1, never stands in the way, because callers ask only for
    // places from 0 up.
    require(std::ranges::none_of(base.buildings, [place](const Building& b) { return b.place == place; }),
            code::kBadPosition1);
}

/// Refuses a building whose row asks for a higher castle or player level.
void requireLevels(const Account& player, Base& base, const Row& row) {
    require(base.castle().level >= row.integer("requestcastlelevel"), code::kCastleTooLow);
    require(player.level >= row.integer("requestuserlevel"), code::kCastleTooLow);
}

/// Takes a cost list from the stock; what is short refuses with the code of its currency.
void pay(Account& player, const std::vector<Reward>& price) {
    for (const Reward& part : price)
        player.pay(part, part.kind == Kind::kDiamond ? code::kDiamondsShort : code::kResourcesShort);
}

// Sets the one order in which the stock is sent: honour, gold, diamonds, wood, stone. Other
// replies append it to fields of their own, while `resources` sends it alone.
Response& addResources(Response& response, const Account& player) {
    return response.add(player.honor, player.gold, player.diamonds, player.wood, player.stone);
}

Response resources(const Account& player) {
    Response response;
    return addResources(response, player);
}

/// The castle's record has no place, which tells the game that it is the castle.
std::string recordOf(const Building& building) {
    return isCastle(building) ? record(building.id, building.mid, building.level) : building.record();
}

Response loadPvpInfo(Request& request) {
    Account& player = request.player();
    Base& base = baseOf(player);
    std::vector<std::string> records;
    for (const Building& building : base.buildings) records.push_back(recordOf(building));
    // Protection goes out as the seconds left, and as 0 once it has run out.
    Response response(0, std::max<int64_t>(player.protectedUntil - request.world.now, 0), base.defendTeam);
    response.addList(records);
    return addResources(response, player);
}

Response addBuilding(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    Base& base = baseOf(player);
    const int mid = request.integer(0);
    const int place = request.integer(1);
    // A new tower starts at level 1, so the row of that level holds its price and its demands. The
    // castle has rows too, hence the separate refusal of its kind.
    const Row* row = buildingRow(world, mid, 1);
    require(row != nullptr && mid != kCastleKind, code::kBadBuildingId);
    require(place >= 0 && place < kPlaces, code::kBadPosition1);
    requireFree(world, base, place);
    requireLevels(player, base, *row);
    pay(player, Reward::parseList(row->text("upgraderes")));

    const Building& tower = base.add(mid, 1, place);
    Response response(tower.id, tower.mid, tower.place, tower.level);
    return addResources(response, player);
}

/// The count, then "id,place" for every tower. A tower left out, put twice or on a closed place refuses it all.
Response saveBuildings(Request& request) {
    World& world = request.world;
    Base& base = baseOf(request.player());
    const int count = request.integer(0);
    const auto towers = std::ranges::count_if(base.buildings, [](const Building& b) { return !isCastle(b); });
    // The castle is not counted as it cannot be moved. With three towers the request has four
    // arguments: the count and three pairs.
    require(count == towers && std::ssize(request) == count + 1, code::kBadPosition1);

    const std::vector<int> open = openPlaces(world, base);
    std::set<int> ids;
    std::set<int> places;
    std::vector<std::pair<int, int>> moves;
    for (int i = 1; i <= count; ++i) {
        const std::vector<int> move = request.integers(static_cast<size_t>(i));
        require(move.size() == 2, code::kMalformed);
        // `insert` reports false for a value already in the set, which catches an id or a place
        // sent twice. Places are compared with each other and not with where towers stand now, so
        // two towers can trade places in one request.
        require(ids.insert(move[0]).second && places.insert(move[1]).second, code::kBadPosition1);
        require(std::ranges::find(open, move[1]) != open.end(), code::kBadPosition1);
        moves.emplace_back(move[0], move[1]);
    }
    for (const auto& [id, place] : moves) {
        // With the number right and the ids all different, finding each id among the buildings and
        // refusing the castle means that every tower is named exactly once.
        Building& tower = building(base, id);
        require(!isCastle(tower), code::kBadBuildingId);
        tower.place = place;
    }
    return {};
}

Response upgradeBuilding(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    Base& base = baseOf(player);
    Building& target = building(base, request.integer(0));
    // Price and demands stand in the row of the level to be reached: going from 2 to 3 reads row
    // 3. No such row means the building cannot go higher.
    const Row* next = buildingRow(world, target.mid, target.level + 1);
    require(next != nullptr, code::kBadBuildingId);
    requireLevels(player, base, *next);
    pay(player, Reward::parseList(next->text("upgraderes")));
    ++target.level;
    return resources(player);
}

Response destroyBuilding(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    Base& base = baseOf(player);
    // A copy on purpose. The removal below shifts the elements of the list while comparing ids,
    // and a reference into it could come to mean another building halfway through.
    const Building target = building(base, request.integer(0));
    require(!isCastle(target), code::kBadBuildingId);
    // The refund follows the present level's row. Without a row nothing is returned, but the
    // building is still removed.
    if (const Row* row = buildingRow(world, target.mid, target.level)) {
        for (const Reward& part : Reward::parseList(row->text("recycleres"))) {
            player.stock(part.kind, part.id) += part.amount;
        }
    }
    std::erase_if(base.buildings, [&](const Building& b) { return b.id == target.id; });
    return resources(player);
}

Response setGem(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    Base& base = baseOf(player);
    Building& tower = building(base, request.integer(0));
    require(tower.mid == kGemTowerKind, code::kBadBuildingId);
    const int gem = request.integer(1);
    const Row* row = world.tables["gem"].find({{"gemid", gem}});
    // Choosing the gem that is already set is refused, so the player does not pay for no change.
    require(row != nullptr && gem != tower.gem, code::kBadGem);
    require(base.castle().level >= row->integer("castlelevel") && player.level >= row->integer("userlevel"),
            code::kCastleTooLow);
    pay(player, {Reward::gold(row->integer("gold")), Reward::diamonds(row->integer("diamond"))});
    tower.gem = gem;
    return resources(player);
}

Response setDefendTeam(Request& request) {
    Account& player = request.player();
    const int teamId = request.integer(0);
    // The order matters: the number is checked against the range first, and only then is the team
    // looked up. A team without a hero cannot defend.
    require(teamId >= 1 && teamId <= std::ssize(player.teams) && player.team(teamId).heroId != 0, code::kNotAllowed);
    baseOf(player).defendTeam = teamId;
    return {};
}

const Feature kFeature([](Features& f) {
    f.command("loadpvpinfo", loadPvpInfo);
    f.command("addbuilding", addBuilding);
    f.command("savebuildings", saveBuildings);
    f.command("upgradebuilding", upgradeBuilding);
    f.command("destroybuilding", destroyBuilding);
    f.command("setgem", setGem);
    f.command("setdefendteam", setDefendTeam);
});

}  // namespace
}  // namespace devserver::pvp
