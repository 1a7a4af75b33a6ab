/*
 * Turns a positional reply into one account value, with each field's place fixed by the enums
 * below. The run of stage records carries no count, so `read` walks it first to learn where the
 * closing fields begin, then reads those relative to that point.
 */
#include "model/replies/LoadUserReply.h"

#include "core/Reply.h"
#include "model/replies/ListReply.h"

namespace {

enum Field {
    kUid = 1,
    kNickname,
    kLevel,
    kExp,
    kEnergy,
    kGold,
    kDiamonds,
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
    // Position 19 is passed over. Without the explicit 20, this field and those up to the guide
    // record would be read one place early.
    kEnergyReceived = 20,
    kEnergySent,
    kHeroExpansions,
    kSoldierExpansions,
    kFriendExpansions,
    kGuideRecord,
    kFirstStageRecord = 27,
};

/// After the stage records.
enum TailField { kEnergyPurchases, kTeamId, kActivityCount };

}  // namespace

LoadUserReply LoadUserReply::read(const Reply& reply) {
    LoadUserReply account;
    int tail = kFirstStageRecord;
    // A stage record is known by its comma, so the first field without one ends the run. Two
    // records move `tail` from 27 to 29; none leave it at 27.
    for (; reply.text(tail).find(',') != std::string::npos; ++tail) account.stageRecords.push_back(reply.text(tail));
    // The argument is how many fields a success must have, the code at 0 included: with `tail` at
    // 29, 31 fields reach the team at position 30.
    account.code = reply.code(tail + kActivityCount);
    account.uid = reply.integer(kUid);
    account.nickname = reply.freeText(kNickname);
    account.level = reply.integer(kLevel);
    account.exp = reply.integer(kExp);
    account.energy = reply.integer(kEnergy);
    account.gold = reply.integer(kGold);
    account.diamonds = reply.integer(kDiamonds);
    account.honor = reply.integer(kHonor);
    account.vip = reply.integer(kVip);
    account.recharged = reply.integer(kRecharged);
    account.lastRecovery = reply.integer(kLastRecovery);
    account.activeHero = reply.longInteger(kActiveHero);
    account.activeSoldiers = reply.text(kActiveSoldiers);
    account.normalChapter = reply.integer(kNormalChapter);
    account.normalStage = reply.integer(kNormalStage);
    account.eliteChapter = reply.integer(kEliteChapter);
    account.eliteStage = reply.integer(kEliteStage);
    account.serverTime = reply.integer(kServerTime);
    account.energyReceived = reply.integer(kEnergyReceived);
    account.energySent = reply.integer(kEnergySent);
    account.heroExpansions = reply.integer(kHeroExpansions);
    account.soldierExpansions = reply.integer(kSoldierExpansions);
    account.friendExpansions = reply.integer(kFriendExpansions);
    account.guideRecord = reply.integer(kGuideRecord);
    account.energyPurchases = reply.integer(tail + kEnergyPurchases);
    account.teamId = reply.longInteger(tail + kTeamId);
    account.activities = listAt(reply, tail + kActivityCount);
    return account;
}
