/*
 * Sends mission results and energy use to the analytics SDK; the custom events pass through
 * `reportEvent`, which adds the player's id and level.
 */
#include "battle/BattleAnalytics.h"

#include "core/Format.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/services/Analytics.h"
#include "model/Player.h"

namespace analytics = engine::analytics;

namespace {

void reportEvent(const char* id, analytics::Fields fields) {
    const Player* player = Player::getInstance();
    fields["userID"] = player->getUid();
    fields["userLevel"] = std::to_string(player->getLevel());
    analytics::event(id, fields);
}

}  // namespace

void reportMissionCompleted() {
    analytics::missionCompleted(Player::getInstance()->get_current_mission_id());
}

void reportMissionFailed(const char* reason) {
    const std::string& mission = Player::getInstance()->get_current_mission_id();
    reportEvent("dungeonFailed", {{"missionID", mission}});
    analytics::missionFailed(mission, reason);
}

void reportEnergyUse(int energy) {
    const std::tm now = Clock::localTime(Utils::getSystemTime());
    // `std::tm` counts years from 1900 and months from 0: a `tm_year` of 124 gives 2024, and a
    // `tm_mon` of 2 gives 3. Nothing is padded with zeros, so nine hours, five minutes and seven
    // seconds read 9:5:7.
    const std::string day = formatText("server time：%d-%d-%d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    reportEvent("energyUseInfo",
                {{"energyConsumption", std::to_string(energy)},
                 {"consumptionTime", formatText("%s %d:%d:%d", day, now.tm_hour, now.tm_min, now.tm_sec)},
                 {"timeByDay", day}});
}
