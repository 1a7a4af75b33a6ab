/*
 * Turns rows of the server list into `GameServer` values, remembers the last one in the settings
 * and hands the chosen one to the network client. `preselect` reads the four keys that
 * `storeAsRecent` writes.
 */
#include "app/login/GameServer.h"

#include "core/NetManager.h"
#include "engine/services/Settings.h"
#include "engine/values/Values.h"

namespace {

namespace settings = engine::settings;

constexpr auto kNameKey = "QOVRRecentServerName";
constexpr auto kIpKey = "QOVRRecentServerIP";
constexpr auto kPortKey = "QOVRRecentServerPort";
constexpr auto kIdKey = "QOVRRecentServerId";

}  // namespace

GameServer GameServer::fromRow(const Dictionary& row) {
    return {row.text("name"), row.text("ip"), row.integer("port"), row.text("serverId")};
}

GameServer GameServer::preselect(const Array* serverList) {
    const Dictionary* first = serverList ? serverList->at<Dictionary>(0) : nullptr;
    if (!first) return {};
    GameServer recent{settings::getString(kNameKey), settings::getString(kIpKey), settings::getInteger(kPortKey),
                      settings::getString(kIdKey)};
    for (const Dictionary* row : serverList->items<Dictionary>()) {
        // Address and port must both match, and the stored values are returned, not the row's, so
        // a renamed server keeps its old name here. With nothing stored, the empty `ip` matches no
        // row, not even one without an address.
        if (!recent.ip.empty() && row->text("ip") == recent.ip && row->integer("port") == recent.port) return recent;
    }
    return fromRow(*first);
}

void GameServer::storeAsRecent() const {
    settings::setInteger(kPortKey, port);
    settings::setString(kIdKey, id);
    settings::setString(kIpKey, ip);
    settings::setString(kNameKey, name);
}

void GameServer::use() const {
    NetManager* network = NetManager::sharedNetManager();
    network->setServerIP(ip);
    network->setServerPort(port);
    network->setServerId(id);
}
