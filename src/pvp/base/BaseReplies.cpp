#include "pvp/base/BaseReplies.h"

#include "core/Events.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/pvp/TowerModel.h"

std::optional<std::vector<std::string>> takeWholeList(const Record& reply, int& field) {
    if (!reply.holdsWholeList(field)) return std::nullopt;
    std::vector<std::string> list = reply.list(field);
    field += 1 + static_cast<int>(list.size());
    return list;
}

void storeResources(const Record& reply, int firstField) {
    Player* player = Player::getInstance();
    player->setHonor(reply.integer(firstField));
    player->setGold(reply.integer(firstField + 1));
    player->setCrystal(reply.integer(firstField + 2));
    player->setWood(reply.integer(firstField + 3));
    player->setStone(reply.integer(firstField + 4));
    dispatch(events::kUpdatePlayer);
}

std::optional<std::vector<std::string>> acceptOwnBase(const Reply& reply) {
    enum { kProtection = 2, kDefenceTeam, kBuildingCount };
    int field = kBuildingCount;
    auto records = takeWholeList(reply, field);
    if (!acceptReply(reply, records ? field + kResourceFields : reply.size() + 1)) return std::nullopt;

    Player* player = Player::getInstance();
    player->setAvoidLootTime(reply.integer(kProtection));
    player->setDefendTeam(reply.integer(kDefenceTeam));
    player->setCastleDirty(false);
    for (const std::string& record : *records) {
        const TowerModel* building = TowerModel::createWithString(record);
        if (building->isCastle()) player->setCastleLevel(building->getLevel());
    }
    storeResources(reply, field);
    return records;
}
