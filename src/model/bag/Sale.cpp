/*
 * Settles the reply to a sale by moving the player's gold to the total it carries.
 */
#include "model/bag/Sale.h"

#include "core/NetManager.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/UnknownOutcome.h"
#include "model/replies/SaleReply.h"

std::optional<int> takeSaleGold(const Reply& reply, Stake stakes) {
    const SaleReply sale = SaleReply::read(reply);
    if (outcome::settleUnknown(sale.code, {}, stakes)) return std::nullopt;

    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    const int gold = sale.gold;
    // Worked out before setGold() overwrites the old total: 500 held and 620 in the reply gives
    // 120.
    const int earned = gold - player->getGold();
    writer.setGold(gold);
    return earned;
}
