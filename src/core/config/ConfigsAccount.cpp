// Servers, versions and names.

#include "core/Configs.h"
#include "core/PlatformManager.h"
#include "core/Toast.h"
#include "core/config/TableFile.h"
#include "engine/base/Random.h"

namespace {

// A line of "nicknames" is "first part;second part". Only the early lines have a first part.
constexpr int kFirstParts = 265;
// Draws are made against these counts and not the file's real length, so "nicknames" must not
// become shorter than they say.
constexpr int kSecondParts = 3338;

}  // namespace

ConfigTable* Configs::getServerList() {
    RefPtr<Array>& servers = caches_.lists["server_list"];
    // A failed load stores nothing, so the next call reads the table again.
    if (servers) return servers;

    ConfigTable* table = readConfig(PlatformManager::getServerListConfigName());
    if (!table || table->empty()) {
        showMessage("load server list error, please reinstall", "server list");
        return nullptr;
    }
    // The first row is the login server. It is kept here before being removed, so the returned
    // list does not contain it.
    caches_.loginServer = table->first<ConfigRow>();
    table->removeAt(0);
    servers = table;
    return servers;
}

// Calling getServerList first is what fills loginServer; without a list the answer is empty.
std::string Configs::getLoginServerIP() {
    return getServerList() ? caches_.loginServer->text("ip") : std::string();
}

int Configs::getLoginServerPort() {
    return getServerList() ? caches_.loginServer->integer("port") : 0;
}

int Configs::getClientVersion() {
    return engine::toInt(readFile("client_version", 0));
}

ConfigTable* Configs::getAssetList() {
    return readConfig("assets");
}

ConfigTable* Configs::getIllegalPhrases() {
    return readConfig("illegal_phrase");
}

// Lines "A;B" and "C;D" give "AD". A second line without a separator is used whole.
std::string Configs::getRandomNickname() {
    const Record lines(table_file::rawLines("nicknames"));
    const std::string& first = lines.text(Random::modulo(kFirstParts) + 1);
    const std::string& second = lines.text(Random::modulo(kSecondParts));
    const size_t separator = second.find(';');
    return first.substr(0, first.find(';')) + (separator == std::string::npos ? second : second.substr(separator + 1));
}
