// Gear: putting it on and taking it off, merging fragments, upgrades and sales.

#include <algorithm>
#include <limits>

#include "devserver/Feature.h"

namespace devserver {
namespace {

/// The badge on the bag and its fragment tab.
constexpr int kMergeBadge = 2;

const Row& kindOf(World& world, const Gear& gear) {
    return world.tables["gear"].get({{"mid", gear.mid}});
}

/// The row of the level that a piece reaches, or null above the highest.
const Row* levelRow(World& world, const Gear& gear, int level) {
    const Row& kind = kindOf(world, gear);
    return world.tables["gear_upgrade"].find(
        {{"position", kind.integer("position")}, {"star", kind.integer("star")}, {"level", level}});
}

int positionOf(World& world, const Gear& gear) {
    return kindOf(world, gear).integer("position");
}

// Answers with the moved piece, its wearer and the piece that made way for it, if any.
Response putOn(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    Gear& gear = player.gear(request.integer(0));
    const int heroId = request.integer(1);
    if (heroId != 0) player.hero(heroId);

    int takenOff = 0;
    if (heroId != 0) {
        for (Gear& other : player.gears) {
            if (other.heroId == heroId && other.id != gear.id && positionOf(world, other) == positionOf(world, gear)) {
                other.heroId = 0;
                takenOff = other.id;
            }
        }
    }
    gear.heroId = heroId;
    player.power = request.integer(2);
    return Response(gear.id, heroId, takenOff);
}

Response merge(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    const int mid = request.integer(0);
    const Row& kind = world.tables["gear"].get({{"mid", mid}});
    player.pay({Kind::kFragment, mid, kind.integer("mergenum")}, code::kNotEnoughFragments);
    return Response(world.give(player, {Kind::kGear, mid}));
}

/// Raises a piece by up to `most` levels, as far as the gold and the player's level allow; at least one.
Response upgrade(Request& request, int most) {
    World& world = request.world;
    Account& player = request.player();
    Gear& gear = player.gear(request.integer(0));
    require(gear.level < player.level, code::kNotSweepable);  // here: at the player's level already
    require(levelRow(world, gear, gear.level + 1) != nullptr, code::kHighestLevel);

    int levels = 0;
    while (levels < most && gear.level < player.level) {
        const Row* next = levelRow(world, gear, gear.level + 1);
        if (!next || (levels > 0 && player.gold < next->integer("gold"))) break;
        player.pay(Reward::gold(next->integer("gold")), code::kGoldShort);
        ++gear.level;
        ++levels;
    }
    player.power = request.integer(1);
    player.count(deed::kUpgradeGear, levels);
    return Response(gear.id, gear.level, player.gold, player.diamonds);
}

Response upgradeOnce(Request& request) {
    return upgrade(request, 1);
}

Response upgradeMost(Request& request) {
    return upgrade(request, std::numeric_limits<int>::max());
}

Response sell(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    const std::vector<int> ids = request.integers(0);
    require(!ids.empty(), code::kMalformed);
    for (const int id : ids) {
        const Gear gear = player.gear(id);
        require(gear.heroId == 0, code::kWornGear);
        const Row* row = levelRow(world, gear, gear.level);
        require(row != nullptr, code::kMalformed);
        player.gold += row->integer("sellprice");
        std::erase_if(player.gears, [id](const Gear& owned) { return owned.id == id; });
    }
    return Response(player.gold);
}

bool canMerge(World& world, Account& player) {
    return std::ranges::any_of(player.fragments, [&](const auto& stack) {
        const Row* kind = world.tables["gear"].find({{"mid", stack.first}});
        return kind && stack.second >= kind->integer("mergenum");
    });
}

const Feature kFeature([](Features& f) {
    f.badge(kMergeBadge, canMerge);
    f.command("putongear", putOn);
    f.command("mergegear", merge);
    f.command("upgradegear", upgradeOnce);
    f.command("upgradegearmax", upgradeMost);
    f.command("sellgears", sell);
});

}  // namespace
}  // namespace devserver
