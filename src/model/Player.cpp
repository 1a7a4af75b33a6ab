/*
 * Holds the rules of the account mirror that go beyond storing a value: limits derived from the
 * level, a purchase count that lapses daily, and periods kept as end moments. The object belongs
 * to the current session, so getInstance may return another one after the session changes.
 */
#include "model/Player.h"

#include <algorithm>

#include "core/Configs.h"
#include "core/Events.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/services/Settings.h"
#include "model/Session.h"

namespace {

constexpr char kEnergyPurchaseDayKey[] = "buy_energy_times_update_date";

std::string serverDay() {
    // The raw tm values, years from 1900 and months from 0, are enough because the text is only
    // compared for equality.
    const std::tm now = Clock::localTime(Utils::getSystemTime());
    return formatText("%d-%d-%d", now.tm_year, now.tm_mon, now.tm_mday);
}

}  // namespace

Player* Player::getInstance() {
    return &Session::current().player();
}

void Player::reset() {
    trialStage_ = 1;
    trialRanking_ = -1;
}

void Player::setLevel(int level) {
    // Line 0 of the table is its header.
    const ConfigRow* row = level >= 1 ? configs()->getUserConfig(level) : nullptr;
    if (!row) return;

    const auto capacity = [row](const std::string& what, int expansions) {
        // For example, a base limit of 50 with 5 places per expansion and 2 expansions gives 60.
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
    // The stored day is left unchanged here, so the count reads 0 until setBuyEnergyTimes stamps
    // the new day.
    if (engine::settings::getString(kEnergyPurchaseDayKey) != serverDay()) energyPurchases_ = 0;
    return energyPurchases_;
}

void Player::setBuyEnergyTimes(int times) {
    energyPurchases_ = times;
    engine::settings::setString(kEnergyPurchaseDayKey, serverDay());
}

void Player::setBuyDiamondTimes(int times) {
    // Decided before the count is overwritten. Only a step from 0 to 1 qualifies; a jump from 0 to
    // 3 dispatches nothing.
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
    // Compared before the floor moves on: winning floor 7 with a record of 5 gives record 7 and
    // floor 8.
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
