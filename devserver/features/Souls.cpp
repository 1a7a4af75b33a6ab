// Turning souls into the hero or soldier they stand for.

#include "devserver/Feature.h"

namespace devserver {
namespace {

/// The red badge on the book of souls.
constexpr int kSoulMergeBadge = 3;

Response mergeSouls(Request& request) {
    Account& player = request.player();
    const Row& soul = request.world.tables["soul"].get({{"mid", request.integer(0)}});
    const int mid = soul.integer("mid");
    // A reference, so the subtraction below changes the player's stock itself.
    int& owned = player.stock(Kind::kSoul, mid);
    require(owned >= soul.integer("synthamount"), code::kNotEnoughSouls);
    player.pay(Reward::gold(soul.integer("synthprice")), code::kGoldShort);
    // Taken only after both the soul count and the gold have passed, so a player short of either
    // keeps all souls.
    owned -= soul.integer("synthamount");

    const Kind kind = soul.integer("soultype") == 0 ? Kind::kHero : Kind::kSoldier;
    request.world.give(player,
                       {.kind = kind, .id = soul.integer("targetmid"), .amount = 1, .star = soul.integer("star")});
    return Response(player.gold);
}

// A soul the player has no entry for counts as none. Gold is not looked at, so the badge can show
// while mergeSouls still refuses for lack of it.
bool canMergeSouls(World& world, Account& player) {
    for (const Row& soul : world.tables["soul"]) {
        const auto owned = player.souls.find(soul.integer("mid"));
        if (owned != player.souls.end() && owned->second >= soul.integer("synthamount")) return true;
    }
    return false;
}

const Feature kFeature([](Features& f) {
    f.command("soulmerge", mergeSouls);
    f.badge(kSoulMergeBadge, canMergeSouls);
});

}  // namespace
}  // namespace devserver
