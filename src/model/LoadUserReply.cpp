#include "model/LoadUserReply.h"

#include "model/Player.h"
#include "model/notices/ActivitiesManager.h"
#include "model/progress/StageRecordManager.h"

namespace {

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

enum TailField { kEnergyPurchases, kTeamId, kActivityCount };

}  // namespace

LoadUserReply::LoadUserReply(const Reply& reply) : reply_(reply), tail_(kFirstStageRecord) {
    while (reply_.text(tail_).find(',') != std::string::npos) ++tail_;
}

int LoadUserReply::code() const {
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
    player->setTeamId(reply_.longInteger(tail_ + kTeamId));
    player->setNormalChapter(reply_.integer(kNormalChapter));
    player->setNormalStage(reply_.integer(kNormalStage));
    player->setEliteChapter(reply_.integer(kEliteChapter));
    player->setEliteStage(reply_.integer(kEliteStage));
    player->setActiveHeroId(reply_.longInteger(kActiveHero));
    player->setEnergyReceived(reply_.integer(kEnergyReceived));
    player->setEnergySent(reply_.integer(kEnergySent));
    player->setExpHeroTimes(reply_.integer(kHeroExpansions));
    player->setExpSoldierTimes(reply_.integer(kSoldierExpansions));
    player->setExpFriendTimes(reply_.integer(kFriendExpansions));
    player->setBuyEnergyTimes(reply_.integer(tail_ + kEnergyPurchases));
    player->updateVIP(reply_.integer(kVip));
    player->setRecharged(reply_.integer(kRecharged));
}

void LoadUserReply::applyTotals() const {
    Player* player = Player::getInstance();
    player->setNickname(nickname());
    player->setLevel(reply_.integer(kLevel));
    player->setExp(reply_.integer(kExp));
    player->setEnergy(reply_.integer(kEnergy));
    player->setGold(reply_.integer(kGold));
    player->setCrystal(reply_.integer(kCrystal));
    player->setHonor(reply_.integer(kHonor));
    player->setActiveSoldierIds(reply_.text(kActiveSoldiers));
}
