#include "model/Player.h"

#include <algorithm>

#include "core/Configs.h"
#include "core/Events.h"
#include "core/Singleton.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/services/Settings.h"
#include "model/bag/GearManager.h"
#include "model/bag/ItemManager.h"
#include "model/notices/NewSignManager.h"
#include "model/progress/StageRecordManager.h"
#include "model/social/RankManager.h"

namespace {

constexpr char kEnergyPurchaseDayKey[] = "buy_energy_times_update_date";

std::string serverDay() {
    const std::tm now = Clock::localTime(Utils::getSystemTime());
    return formatText("%d-%d-%d", now.tm_year, now.tm_mon, now.tm_mday);
}

// Signing in and the commands reach the account through the core, which knows nothing of the mirror.
[[maybe_unused]] const bool reachable =
    (Account::install([]() -> Account& { return Player::getInstance()->account(); }), true);

}  // namespace

Player* Player::getInstance() {
    return singleton<Player>();
}

void Player::reset() {
    heroCount_ = 0;
    soldierCount_ = 0;
    trialStage_ = 1;
    trialRecord_ = 0;
    trialResets_ = 0;
    trialRanking_ = -1;
    vip_ = 0;
    recharged_ = 0;
    honorExchanges_.clear();

    // This also creates the caches, in time to hear the lists that come with the account.
    RankManager::getInstance()->clear();
    GearManager::getInstance()->reset();
    ItemManager::getInstance()->clear();
    NewSignManager::getInstance()->reset();
    StageRecordManager::getInstance()->clear();
}

void Player::setLevel(int level) {
    // Line 0 of the table is its header.
    const ConfigRow* row = level >= 1 ? configs()->getUserConfig(level) : nullptr;
    if (!row) return;

    const auto capacity = [row](const std::string& what, int expansions) {
        return row->integer(what + "limit") + configs()->getSystemConfig("place_per_expand_" + what) * expansions;
    };
    level_ = level;
    fullExp_ = row->integer("fullexp");
    fullEnergy_ = row->integer("fullenergy");
    leadership_ = row->integer("leadership");
    friendLimit_ = capacity("friend", friendExpansions_);
    heroLimit_ = capacity("hero", heroExpansions_);
    soldierLimit_ = capacity("soldier", soldierExpansions_);
    levelLimit_ = configs()->getHeroAndSoldierLevelLimit(level);
}

int Player::getBuyEnergyTimes() {
    if (engine::settings::getString(kEnergyPurchaseDayKey) != serverDay()) energyPurchases_ = 0;
    return energyPurchases_;
}

void Player::setBuyEnergyTimes(int times) {
    energyPurchases_ = times;
    engine::settings::setString(kEnergyPurchaseDayKey, serverDay());
}

void Player::setBuyDiamondTimes(int times) {
    const bool isFirst = diamondPurchases_ == 0 && times == 1;
    diamondPurchases_ = times;
    if (isFirst) dispatch(events::kDiamondBuyedFirstTime);
}

int Player::getConsumableBuyLimit(int mid) const {
    const ConfigRow* row = configs()->getVipConfig(vip_);
    // A level without a limit of its own for the consumable has no column for it.
    const std::string column = formatText("consumable%d_buylimit", mid);
    const int limit = row && row->contains(column) ? row->integer(column) : 0;
    return limit >= 1 ? limit : -1;
}

Player::ExchangeCounts Player::getHonorExcStatus(int id) const {
    const auto found = honorExchanges_.find(id);
    return found == honorExchanges_.end() ? ExchangeCounts{} : found->second;
}

void Player::addTrialCurrentStage() {
    trialRecord_ = std::max(trialRecord_, trialStage_);
    ++trialStage_;
}

void Player::setPvPRankCD(int64_t seconds) {
    rankCooldownEnd_ = Clock::now() + seconds;
}

void Player::setPvPLootCD(int64_t seconds) {
    lootCooldownEnd_ = Clock::now() + seconds;
}

void Player::setAvoidLootTime(int64_t seconds) {
    protectionEnd_ = Clock::now() + seconds;
}
