/*
 * Looks up prices in the system tables and books a granted purchase on the account. Each `take`
 * function writes its other values first and calls `pay` last, because `pay` lowers the crystals
 * and sends the update event, so listeners see the finished purchase. Crystals are reduced by the
 * locally known price rather than replaced by a total from the answer.
 */
#include "model/Purchases.h"

#include "core/Configs.h"
#include "core/Events.h"
#include "core/NetManager.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/replies/BuyEnergyReply.h"

namespace purchase {

namespace {

Player* player() {
    return Player::getInstance();
}

int setting(const char* key) {
    return configs()->getSystemConfig(key);
}

void pay(PlayerWriter& writer, int price) {
    writer.setCrystal(player()->getCrystal() - price);
    dispatch(events::kUpdatePlayer);
}

}  // namespace

int energyPrice() {
    return configs()->getBuyEnergyCost(player()->getBuyEnergyTimes());
}

int takeEnergy(const Reply& reply) {
    const BuyEnergyReply answer = BuyEnergyReply::read(reply);
    if (answer.code != Reply::kSuccess) return answer.code;
    // Read before today's count changes, since the price depends on it: with 2 refills bought this
    // is the cost for 2, while after the write it would be the cost for 3.
    const int price = energyPrice();
    PlayerWriter writer;
    writer.setEnergy(player()->getFullEnergy());
    writer.setBuyEnergyTimes(answer.purchasesToday);
    pay(writer, price);
    return answer.code;
}

int friendRoomPrice() {
    return setting("cost_per_expand_friend");
}

int campRoomPrice(bool heroes) {
    return setting(heroes ? "cost_per_expand_hero" : "cost_per_expand_soldier");
}

int takeFriendRoom() {
    PlayerWriter writer;
    const int capacity = player()->getFriendLimit() + setting("place_per_expand_friend");
    writer.setFriendLimit(capacity);
    writer.setExpFriendTimes(player()->getExpFriendTimes() + 1);
    pay(writer, friendRoomPrice());
    return capacity;
}

int takeCampRoom(bool heroes) {
    PlayerWriter writer;
    if (heroes) {
        writer.setHeroLimit(player()->getHeroLimit() + setting("place_per_expand_hero"));
        writer.setExpHeroTimes(player()->getExpHeroTimes() + 1);
    } else {
        writer.setSoldierLimit(player()->getSoldierLimit() + setting("place_per_expand_soldier"));
        writer.setExpSoldierTimes(player()->getExpSoldierTimes() + 1);
    }
    pay(writer, campRoomPrice(heroes));
    // Read back after the write, so it is the new capacity.
    return heroes ? player()->getHeroLimit() : player()->getSoldierLimit();
}

}  // namespace purchase
