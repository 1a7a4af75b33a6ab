/*
 * Finds its way through a reply whose middle part varies in length, and copies the fields into the
 * account mirror and the stage records. The constructor measures the stage records once and keeps
 * the position after them in tail_; what lies before the records is read by fixed position, what
 * follows by an offset from tail_. Nothing reaches the model until applyAccount or applyActivities
 * is called.
 */
#include "model/LoadUserReply.h"

#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/notices/ActivitiesManager.h"
#include "model/progress/StageRecordManager.h"

namespace {

// The values are positions in the reply, so inserting or reordering a name shifts the ones after
// it. Positions 19 and 26 have no name here, hence the explicit restarts at 20 and 27.
enum Field {
    kUid = 1,
    kNickname,
    kLevel,
    kExp,
    kEnergy,
    kGold,
    kCrystal,
    kHonor,
    kVip,
    kRecharged,
    kLastRecovery,
    kActiveHero,
    kActiveSoldiers,
    kNormalChapter,
    kNormalStage,
    kEliteChapter,
    kEliteStage,
    kServerTime,
    kEnergyReceived = 20,
    kEnergySent,
    kHeroExpansions,
    kSoldierExpansions,
    kFriendExpansions,
    kGuideRecord,
    kFirstStageRecord = 27,
};

// Offsets from tail_, not positions.
enum TailField { kEnergyPurchases, kTeamId, kActivityCount };

}  // namespace

// A stage record is recognised by its comma, so the first tail field must not contain one. With
// records at 27, 28 and 29, tail_ becomes 30, the team id is at 31 and the activity count at 32;
// without records tail_ stays 27.
LoadUserReply::LoadUserReply(const Reply& reply) : reply_(reply), tail_(kFirstStageRecord) {
    while (reply_.text(tail_).find(',') != std::string::npos) ++tail_;
}

int LoadUserReply::code() const {
    // Passes the position of the last field that this class counts on, which moves with the number
    // of stage records.
    return reply_.code(tail_ + kActivityCount);
}

int LoadUserReply::uid() const {
    return reply_.integer(kUid);
}

std::string LoadUserReply::nickname() const {
    return reply_.freeText(kNickname);
}

int LoadUserReply::guideRecord() const {
    return reply_.integer(kGuideRecord);
}

int64_t LoadUserReply::serverTime() const {
    return reply_.integer(kServerTime);
}

int64_t LoadUserReply::lastRecovery() const {
    return reply_.integer(kLastRecovery);
}

// The capacities that follow from the level need the expansions first.
void LoadUserReply::applyAccount() const {
    // Progress holds the expansion counters that setLevel, called by applyTotals, reads for the
    // limits.
    applyProgress();
    applyTotals();
}

void LoadUserReply::applyActivities() const {
    ActivitiesManager::getInstance()->prepareActs(reply_.fields(), tail_ + kActivityCount);
}

void LoadUserReply::applyProgress() const {
    for (int field = kFirstStageRecord; field < tail_; ++field) {
        StageRecordManager::getInstance()->setStageRecord(reply_.text(field));
    }
    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    writer.setTeamId(reply_.longInteger(tail_ + kTeamId));
    writer.setNormalChapter(reply_.integer(kNormalChapter));
    writer.setNormalStage(reply_.integer(kNormalStage));
    writer.setEliteChapter(reply_.integer(kEliteChapter));
    writer.setEliteStage(reply_.integer(kEliteStage));
    writer.setActiveHeroId(reply_.longInteger(kActiveHero));
    writer.setEnergyReceived(reply_.integer(kEnergyReceived));
    writer.setEnergySent(reply_.integer(kEnergySent));
    writer.setExpHeroTimes(reply_.integer(kHeroExpansions));
    writer.setExpSoldierTimes(reply_.integer(kSoldierExpansions));
    writer.setExpFriendTimes(reply_.integer(kFriendExpansions));
    writer.setBuyEnergyTimes(reply_.integer(tail_ + kEnergyPurchases));
    writer.updateVIP(reply_.integer(kVip));
    writer.setRecharged(reply_.integer(kRecharged));
}

void LoadUserReply::applyTotals() const {
    Player* player = Player::getInstance();
    PlayerWriter writer(player);
    writer.setNickname(nickname());
    writer.setLevel(reply_.integer(kLevel));
    writer.setExp(reply_.integer(kExp));
    writer.setEnergy(reply_.integer(kEnergy));
    writer.setGold(reply_.integer(kGold));
    writer.setCrystal(reply_.integer(kCrystal));
    writer.setHonor(reply_.integer(kHonor));
    writer.setActiveSoldierIds(reply_.text(kActiveSoldiers));
}
