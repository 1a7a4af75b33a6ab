#include "model/bag/Sale.h"

#include "core/NetManager.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/UnknownOutcome.h"

std::optional<int> takeSaleGold(const Reply& reply, int goldField, Stake stakes) {
    if (outcome::settleUnknown(reply.code(goldField + 1), {}, stakes)) return std::nullopt;

    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    const int gold = reply.integer(goldField);
    const int earned = gold - player->getGold();
    writer.setGold(gold);
    return earned;
}
