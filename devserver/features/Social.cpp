// What friends and mail share: when a player was last about.

#include "devserver/features/Social.h"

namespace devserver::social {
namespace {

struct Presence {
    static constexpr auto kKey = "presence";
    int64_t seenAt = 0;
};
STORED(Presence, seenAt)

}  // namespace

void touch(World& world, Account& player) {
    seen(player, world.now);
}

void seen(Account& player, int64_t time) {
    player.state<Presence>().seenAt = time;
}

int64_t activeTime(World& world, Account& player) {
    const int64_t seenAt = player.state<Presence>().seenAt;
    return seenAt > 0 ? seenAt : std::min(player.energyRecoveredAt, world.now);
}

}  // namespace devserver::social
