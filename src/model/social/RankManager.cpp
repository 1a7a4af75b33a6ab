#include "model/social/RankManager.h"

#include "core/Events.h"
#include "core/GameTypes.h"
#include "core/util/ExchangeSort.h"
#include "engine/values/Dictionary.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/Session.h"
#include "model/social/PvPUnit.h"
#include "model/social/RankUnit.h"

namespace {

constexpr int kTrialRecordFields = 8;
constexpr int kPvpRecordFields = 7;

enum TargetsField { kPvpTimes = 1, kLootTimes, kCooldown, kTargetCount, kTargetsFields };

bool didBetter(const RankUnit* left, const RankUnit* right) {
    if (left->getRecord() != right->getRecord()) return left->getRecord() > right->getRecord();
    return left->getTime() < right->getTime();
}

Array* readPvpList(const Reply& reply, int countField) {
    Array* units = readRecords(reply, countField, kPvpRecordFields, PvPUnit::createPvPUnitWithString);
    exchangeSort<PvPUnit>(
        units, [](const PvPUnit* left, const PvPUnit* right) { return left->getRanking() < right->getRanking(); });
    return units;
}

// A list cut inside its records is none, here as in the ranks: the screen keeps what it showed.
bool acceptTargets(const Reply& reply) {
    return acceptReply(reply, kTargetsFields) && acceptWholeList(reply, kTargetCount, kPvpRecordFields);
}

Array* readTargets(const Reply& reply) {
    PlayerWriter().setPvPTimes(reply.integer(kPvpTimes));
    PlayerWriter().setLootTimes(reply.integer(kLootTimes));
    return readPvpList(reply, kTargetCount);
}

}  // namespace

RankManager* RankManager::getInstance() {
    return Session::current().get<RankManager>();
}

RankManager::RankManager() : lists_(Dictionary::create()) {
    onReply(commands::kTrialRank, this, &RankManager::onRankLoaded);
    onReply(commands::kLoadPvpRank, this, &RankManager::onPvPRankLoaded);
    onReply(commands::kLoadPvpTargets, this, &RankManager::onPvPTargetsLoaded);
    onReply(commands::kLoadLootTargets, this, &RankManager::onLootTargetsLoaded);
}

void RankManager::loadRanks(int type) {
    queue_.push_back(type);
    loadNext();
}

void RankManager::loadNext() {
    if (queue_.empty()) return;
    const int type = queue_.front();
    queue_.pop_front();
    switch (type) {
        case kRankTrial: sendCommand(commands::kTrialRank); break;
        case kRankPvp: sendCommand(commands::kLoadPvpRank); break;
        case kRankLadderTargets: sendCommand(commands::kLoadPvpTargets); break;
        case kRankLootTargets: sendCommand(commands::kLoadLootTargets); break;
        default: break;
    }
}

Array* RankManager::getRank(int type) const {
    return lists_->array(type);
}

void RankManager::clear() {
    lists_->clear();
    queue_.clear();
}

void RankManager::onRankLoaded(const Reply& reply) {
    constexpr int kCount = 1;
    if (!acceptWholeList(reply, kCount, kTrialRecordFields)) return;
    Array* units = readRecords(reply, kCount, kTrialRecordFields,
                               [](const std::string& text) { return RankUnit::createRankUnitWithString(0, text); });
    exchangeSort<RankUnit>(units, didBetter);

    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    int ranking = 0;
    for (RankUnit* unit : units->items<RankUnit>()) {
        unit->setRanking(++ranking);
        if (unit->getUid() == player->getUid()) writer.setTrialRanking(ranking);
    }
    publish(kRankTrial, units, events::kRankLoaded);
}

void RankManager::onPvPRankLoaded(const Reply& reply) {
    enum { kOwnRanking = 1, kCount, kFields };
    if (!acceptReply(reply, kFields) || !acceptWholeList(reply, kCount, kPvpRecordFields)) return;
    PlayerWriter().setPvPRanking(reply.integer(kOwnRanking));
    publish(kRankPvp, readPvpList(reply, kCount), events::kPvpRankLoaded);
}

void RankManager::onPvPTargetsLoaded(const Reply& reply) {
    if (!acceptTargets(reply)) return;
    PlayerWriter().setPvPRankCD(reply.integer(kCooldown));
    publish(kRankLadderTargets, readTargets(reply), events::kPvpTargetsLoaded);
}

void RankManager::onLootTargetsLoaded(const Reply& reply) {
    if (!acceptTargets(reply)) return;
    PlayerWriter().setPvPLootCD(reply.integer(kCooldown));
    publish(kRankLootTargets, readTargets(reply), events::kLootTargetsLoaded);
}

void RankManager::publish(int type, Array* list, std::string_view event) {
    lists_->set(type, list);
    dispatch(event, lists_);
    loadNext();
}
