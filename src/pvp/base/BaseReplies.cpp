#include "pvp/base/BaseReplies.h"

#include "core/Events.h"
#include "model/AccountChanges.h"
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
    account::takeTotals({.gold = reply.integer(firstField + 1),
                         .diamonds = reply.integer(firstField + 2),
                         .honor = reply.integer(firstField),
                         .wood = reply.integer(firstField + 3),
                         .stone = reply.integer(firstField + 4)});
}

std::optional<std::vector<std::string>> acceptOwnBase(const Reply& reply) {
    enum { kProtection = 2, kDefenceTeam, kBuildingCount };
    int field = kBuildingCount;
    auto records = takeWholeList(reply, field);
    if (!acceptReply(reply, records ? field + kResourceFields : reply.size() + 1)) return std::nullopt;

    std::optional<int> castleLevel;
    for (const std::string& record : *records) {
        const TowerModel* building = TowerModel::createWithString(record);
        if (building->isCastle()) castleLevel = building->getLevel();
    }
    account::takeOwnBase(reply.integer(kProtection), reply.integer(kDefenceTeam), castleLevel);
    storeResources(reply, field);
    return records;
}
