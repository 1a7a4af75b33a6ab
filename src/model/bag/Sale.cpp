#include "model/bag/Sale.h"

#include "core/NetManager.h"
#include "model/Player.h"

std::optional<int> takeSaleGold(const Reply& reply, int goldField) {
    const int code = reply.code(goldField + 1);
    if (code == Reply::kNetworkFailure) NetManager::handleErrorMessage(code);
    if (code != Reply::kSuccess) return std::nullopt;

    Player* player = Player::getInstance();
    const int gold = reply.integer(goldField);
    const int earned = gold - player->getGold();
    player->setGold(gold);
    return earned;
}
