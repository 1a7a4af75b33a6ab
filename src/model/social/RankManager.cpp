/*
 * Asks the server for rankings and lists of opponents, and caches each answer under its type.
 * loadRanks queues a type and loadNext sends the command for the front one. The matching handler
 * checks the reply, updates the player's own figures, sorts the list and hands it to publish,
 * which stores it, sends the event and calls loadNext again. A refused answer returns before
 * publish, so the cached list stays and no event goes out.
 */
#include "model/social/RankManager.h"

#include "core/Events.h"
#include "core/GameTypes.h"
#include "core/util/ExchangeSort.h"
#include "engine/values/Dictionary.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/Session.h"
#include "model/replies/PvPReplies.h"
#include "model/social/PvPUnit.h"
#include "model/social/RankUnit.h"

namespace {

// These must match the fields that createRankUnitWithString and createPvPUnitWithString read,
// since both the check and the split into records use them.
constexpr int kTrialRecordFields = 8;
constexpr int kPvpRecordFields = 7;

// The higher record wins, and a tie goes to the smaller time: floor 30 at 500 comes before floor
// 30 at 600.
bool didBetter(const RankUnit* left, const RankUnit* right) {
    if (left->getRecord() != right->getRecord()) return left->getRecord() > right->getRecord();
    return left->getTime() < right->getTime();
}

Array* readPvpList(const std::vector<std::string>& records) {
    Array* units = readRecords(records, kPvpRecordFields, PvPUnit::createPvPUnitWithString);
    exchangeSort<PvPUnit>(
        units, [](const PvPUnit* left, const PvPUnit* right) { return left->getRanking() < right->getRanking(); });
    return units;
}

/// A ranking or target list cut inside its records is none, rather than a ladder of fewer: the screen keeps what it
/// showed.
bool acceptTargets(const PvPTargetsReply& targets) {
    return acceptWholeList(targets.code, targets.whole, targets.targets, kPvpRecordFields);
}

// Also writes the battles left to the player, so call it only after acceptTargets has agreed. Both
// kinds of target reply carry both counts.
Array* readTargets(const PvPTargetsReply& targets) {
    PlayerWriter().setPvPTimes(targets.ladderBattlesLeft);
    PlayerWriter().setLootTimes(targets.lootBattlesLeft);
    return readPvpList(targets.targets);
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
        // An unknown type has already left the queue and sends nothing.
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
    const ListReply list = ListReply::read(reply);
    if (!acceptWholeList(list, kTrialRecordFields)) return;
    // Trial records carry no ranking, so each unit starts with 0 and gets its place after the
    // sort.
    Array* units = readRecords(list.records, kTrialRecordFields,
                               [](const std::string& text) { return RankUnit::createRankUnitWithString(0, text); });
    exchangeSort<RankUnit>(units, didBetter);

    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    int ranking = 0;
    for (RankUnit* unit : units->items<RankUnit>()) {
        unit->setRanking(++ranking);
        // A player who is not in the list keeps the previous trial ranking.
        if (unit->getUid() == player->getUid()) writer.setTrialRanking(ranking);
    }
    publish(kRankTrial, units, events::kRankLoaded);
}

void RankManager::onPvPRankLoaded(const Reply& reply) {
    const PvPRankReply rank = PvPRankReply::read(reply);
    if (!acceptWholeList(rank.code, rank.whole, rank.players, kPvpRecordFields)) return;
    // Here the player's own place comes with the reply and need not be searched for.
    PlayerWriter().setPvPRanking(rank.ranking);
    publish(kRankPvp, readPvpList(rank.players), events::kPvpRankLoaded);
}

void RankManager::onPvPTargetsLoaded(const Reply& reply) {
    const PvPTargetsReply targets = PvPTargetsReply::read(reply);
    if (!acceptTargets(targets)) return;
    // Only the cooldown is particular to the ladder; the loot handler sets its own.
    PlayerWriter().setPvPRankCD(targets.cooldown);
    publish(kRankLadderTargets, readTargets(targets), events::kPvpTargetsLoaded);
}

void RankManager::onLootTargetsLoaded(const Reply& reply) {
    const PvPTargetsReply targets = PvPTargetsReply::read(reply);
    if (!acceptTargets(targets)) return;
    PlayerWriter().setPvPLootCD(targets.cooldown);
    publish(kRankLootTargets, readTargets(targets), events::kLootTargetsLoaded);
}

void RankManager::publish(int type, Array* list, std::string_view event) {
    // Stored before the event, so that a listener calling getRank already finds the new list.
    lists_->set(type, list);
    dispatch(event, lists_);
    loadNext();
}
