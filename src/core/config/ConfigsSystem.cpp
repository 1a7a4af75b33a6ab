// The tuning values.

#include <algorithm>

#include "core/Configs.h"
#include "core/Record.h"

engine::Dictionary* Configs::loadSystemConfig() {
    return keyValues("system");
}

// Reading a key that the table lacks logs an error, because keyValues builds its dictionary as a
// TableRow.
int Configs::getSystemConfig(const std::string& key) {
    return loadSystemConfig()->integer(key);
}

float Configs::getSystemConfigFloat(const std::string& key) {
    return loadSystemConfig()->number(key);
}

std::string Configs::getSystemConfigStr(const std::string& key) {
    return loadSystemConfig()->text(key);
}

int Configs::getBuyEnergyCost(int times) {
    return priceAfter("buy_energy_cost", times);
}

int Configs::getResetEliteCost(int times) {
    return priceAfter("reset_elite_price", times);
}

int Configs::priceAfter(const std::string& key, int times) {
    const Record prices(getSystemConfigStr(key));
    // The number of earlier purchases picks the price, and the last price holds from then on. With
    // "10,20,40", 0 times costs 10, while 2 and 7 times both cost 40; a negative count is read as
    // 0.
    return prices.integer(std::min(std::max(times, 0), prices.size() - 1));
}

std::string Configs::getStaticNewsURL() {
    return getSystemConfigStr("static_server") + "/php/system_news.php";
}
