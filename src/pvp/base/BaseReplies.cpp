/*
 * Carries the answers about bases into the player's account, and stores nothing until the reply's
 * code has been accepted.
 */
#include "pvp/base/BaseReplies.h"

#include "core/Events.h"
#include "model/AccountChanges.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/pvp/TowerModel.h"

void storeResources(const BaseResources& resources) {
    account::takeTotals(resources.totals());
}

std::optional<std::vector<std::string>> acceptOwnBase(const Reply& reply, BaseReader reader) {
    OwnBaseReply base = OwnBaseReply::read(reply);
    if (!acceptCode(base.code)) return std::nullopt;

    // This stays empty when no record is a castle, so that takeOwnBase can tell a missing castle
    // from a level.
    std::optional<int> castleLevel;
    for (const std::string& record : *base.buildings) {
        const TowerModel* building = TowerModel::createWithString(record);
        if (building->isCastle()) castleLevel = building->getLevel();
    }
    const auto protection = reader == BaseReader::kHub ? std::optional(base.protectionSeconds) : std::nullopt;
    account::takeOwnBase(protection, base.defendTeam, castleLevel);
    storeResources(base.resources);
    // The records are moved out, so this must stay the last use of them.
    return std::move(base.buildings);
}
