// Items, shops, gear, VIP levels and PvP rewards.

#include "core/Configs.h"
#include "core/config/TableFile.h"

using namespace table_file;

namespace {

// Negative because 0 can be a real answer, such as VIP level 0.
constexpr int kNone = -1;

// Positions count from 1, and an item's id is its position: id 1 is the first row. Reordering
// "items" would therefore change what the ids mean.
const ConfigRow* rowAtPosition(const ConfigTable* table, int position) {
    return table && position > 0 ? table->at<ConfigRow>(position - 1) : nullptr;
}

}  // namespace

// An id without a row counts as one star.
int Configs::getItemStar(int id) {
    const ConfigRow* item = rowAtPosition(getConfig("items"), id);
    return item ? item->integer("star") : 1;
}

std::string Configs::getItemDrop(int id) {
    const ConfigRow* item = rowAtPosition(getConfig("items"), id);
    return item ? item->text("drop") : std::string();
}

ConfigTable* Configs::getShopConfig() {
    return getConfig("shop");
}

ConfigTable* Configs::getHonorExchangeConfigs() {
    return getConfig("honor_exchange");
}

ConfigRow* Configs::getConsumableConfig(int mid) {
    return firstRowWith("consumable", "mid", mid);
}

ConfigRow* Configs::getGearConfig(int mid) {
    return firstRowWith("gear", "mid", mid);
}

ConfigRow* Configs::getGemConfig(int gemid) {
    return firstRowWith("gem", "gemid", gemid);
}

Dictionary* Configs::getGearUpgradeConfig(int position, int star, int level) {
    // Entries rename the columns: "gold" becomes "cost" and "sellprice" becomes "price". The key
    // must list position, star and level in the same order here and in the lookup below.
    const Dictionary* upgrades = index("gear_upgrade", [](Dictionary& entries) {
        for (const ConfigRow* row : rowsOf(readConfig("gear_upgrade"))) {
            Dictionary* entry = Dictionary::create();
            entry->setText("cost", row->text("gold"));
            entry->setText("price", row->text("sellprice"));
            entries.set(keyOf({row->integer("position"), row->integer("star"), row->integer("level")}), entry);
        }
    });
    return upgrades->dictionary(keyOf({position, star, level}));
}

int Configs::getGearUpgradeCost(int position, int star, int level) {
    const Dictionary* entry = getGearUpgradeConfig(position, star, level);
    return entry ? entry->integer("cost") : kNone;
}

int Configs::getGearSellPrice(int position, int star, int level) {
    const Dictionary* entry = getGearUpgradeConfig(position, star, level);
    return entry ? entry->integer("price") : kNone;
}

// An id can have several rows, so all are collected; an unknown id gives an empty array.
Array* Configs::getGearCordProperties(int id) {
    Array* bonuses = Array::create();
    for (ConfigRow* row : rowsOf(getConfig("gear_cord"))) {
        if (row->integer("id") == id) bonuses->add(row);
    }
    return bonuses;
}

ConfigRow* Configs::getVipConfig(int level) {
    return firstRowWith("vip", "viplevel", level);
}

// Finds the lowest level with a 1 in the function's column. The walk stops at the first level
// without a row, so levels must run from 0 without gaps, or higher ones are never seen.
int Configs::getFuncUnlockVipLevel(int func) {
    const std::string column = formatText("unlockfunc%d", func);
    for (int level = 0; const ConfigRow* row = getVipConfig(level); ++level) {
        if (row->integer(column) == 1) return level;
    }
    return kNone;
}

ConfigRow* Configs::getRewardForRank(int rank) {
    for (ConfigRow* row : rowsOf(getConfig("pvp_rank_reward"))) {
        // "rankcap" is the smaller number and "rankfloor" the larger, both included: a row from 11
        // to 20 covers ranks 11 and 20. If ranges overlap, the earlier row wins.
        if (row->integer("rankcap") <= rank && rank <= row->integer("rankfloor")) return row;
    }
    return nullptr;
}

ConfigRow* Configs::getSysRewardForLoot(int level) {
    return firstRowWith("rob_system_reward", "level", level);
}
