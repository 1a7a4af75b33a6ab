// Consumables: using them from the bag, chests with their keys, and selling piles.

#include <algorithm>

#include "devserver/Feature.h"

namespace devserver {
namespace {

enum Use { kNotFromBag = 0, kFromBag = 1, kPaired = 2 };
enum Effect { kEnergy, kGold, kProtection, kNone };

Effect effectOf(int mid) {
    switch (mid) {
        case 1:
        case 2: return kEnergy;
        case 3:
        case 4: return kGold;
        case 9: return kProtection;
        default: return kNone;
    }
}

/// A chest has an odd mid and its key the next one.
int partnerOf(int mid) {
    return mid % 2 == 1 ? mid + 1 : mid - 1;
}

const Row& rowOf(World& world, int mid) {
    return world.tables["consumable"].get({{"mid", mid}});
}

/// Opens a chest with its key, which both go, and gives one of the chest's prizes.
Reward openChest(World& world, Account& player, int mid) {
    const int partner = partnerOf(mid);
    player.pay({Kind::kConsumable, partner, 1}, code::kPartnerMissing);
    const int chest = mid % 2 == 1 ? mid : partner;
    const std::vector<Reward> prizes = Reward::parseList(rowOf(world, chest).text("reward"));
    require(!prizes.empty(), code::kNotUsable);
    const Reward prize = world.pick(prizes);
    world.give(player, prize);
    return prize;
}

/// Answers with the used mid, what is left of it, and the new total of what it gave (a chest's prize instead).
Response use(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    const int mid = request.integer(0);
    const Row& row = rowOf(world, mid);
    const int usable = row.integer("usableInBag");
    require(usable != kNotFromBag, code::kNotUsable);
    player.pay({Kind::kConsumable, mid, 1}, code::kNotOwned);

    std::string outcome = "0";
    if (usable == kPaired) {
        outcome = openChest(world, player, mid).record();
    } else {
        const int effect = row.integer("effect");
        switch (effectOf(mid)) {
            case kEnergy: outcome = std::to_string(player.energy += effect); break;
            case kGold: outcome = std::to_string(player.gold += effect); break;
            case kProtection:
                player.protectedUntil = std::max(player.protectedUntil, world.now) + effect;
                outcome = std::to_string(player.protectedUntil - world.now);
                break;
            case kNone: break;
        }
    }
    return Response(mid, player.consumables[mid], outcome);
}

// The request lists "count;mid,amount;mid,amount...". An amount of 0 is allowed, as the game may send one.
Response sell(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    const int count = request.integer(0);
    require(count >= 1 && static_cast<size_t>(count) + 1 == request.size(), code::kMalformed);
    for (int entry = 1; entry <= count; ++entry) {
        const std::vector<int> pile = request.integers(entry);
        require(pile.size() == 2 && pile[1] >= 0, code::kMalformed);
        const int price = rowOf(world, pile[0]).integer("sellPrice");
        player.pay({Kind::kConsumable, pile[0], pile[1]}, code::kNotOwned);
        player.gold += pile[1] * price;
    }
    return Response(player.gold);
}

const Feature kFeature([](Features& f) {
    f.command("useconsumable", use);
    f.command("sellconsumable", sell);
});

}  // namespace
}  // namespace devserver
