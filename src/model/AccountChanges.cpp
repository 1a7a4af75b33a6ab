/*
 * Writes the outcomes of server replies and of the player's own choices into the account mirror,
 * through short-lived PlayerWriter objects. Figures that the server gives as totals overwrite the
 * old ones, while gifts, bounties and new units are added to what the mirror holds at that moment,
 * so those functions must run once for each event. A function that announces does so as its last
 * step, when its writes are done. The others leave it to their caller whether to announce.
 */
#include "model/AccountChanges.h"

#include <algorithm>

#include "core/Events.h"
#include "core/GameTypes.h"
#include "core/Utils.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/RecordWriter.h"
#include "model/bag/Reward.h"
#include "model/progress/StageRecordManager.h"
#include "model/replies/LoadUserReply.h"

namespace account {

namespace {

Player* player() {
    return Player::getInstance();
}

void announce() {
    dispatch(events::kUpdatePlayer);
}

}  // namespace

// The capacities that follow from the level need the expansions first.
void takeAccount(const LoadUserReply& account) {
    for (const std::string& record : account.stageRecords) StageRecordManager::getInstance()->setStageRecord(record);
    PlayerWriter writer;
    writer.setTeamId(account.teamId);
    writer.setNormalChapter(account.normalChapter);
    writer.setNormalStage(account.normalStage);
    writer.setEliteChapter(account.eliteChapter);
    writer.setEliteStage(account.eliteStage);
    writer.setActiveHeroId(account.activeHero);
    writer.setEnergyReceived(account.energyReceived);
    writer.setEnergySent(account.energySent);
    writer.setExpHeroTimes(account.heroExpansions);
    writer.setExpSoldierTimes(account.soldierExpansions);
    writer.setExpFriendTimes(account.friendExpansions);
    writer.setBuyEnergyTimes(account.energyPurchases);
    writer.updateVIP(account.vip);
    writer.setRecharged(account.recharged);

    writer.setNickname(account.nickname);
    // Placed above the three expansion setters, this would work out the hero, soldier and friend
    // limits from the old counters, and nothing later here would correct them. A level without a
    // row in the table leaves the level and its limits as they were.
    writer.setLevel(account.level);
    writer.setExp(account.exp);
    writer.setEnergy(account.energy);
    writer.setGold(account.gold);
    writer.setCrystal(account.diamonds);
    writer.setHonor(account.honor);
    writer.setActiveSoldierIds(account.activeSoldiers);
}

void storeTotals(const Totals& totals) {
    PlayerWriter writer;
    // An absent total differs from a total of zero: gold given as 0 is written as 0, an empty
    // optional leaves the gold alone.
    if (totals.honor) writer.setHonor(*totals.honor);
    if (totals.gold) writer.setGold(*totals.gold);
    if (totals.diamonds) writer.setCrystal(*totals.diamonds);
    if (totals.energy) writer.setEnergy(*totals.energy);
    if (totals.wood) writer.setWood(*totals.wood);
    if (totals.stone) writer.setStone(*totals.stone);
}

void takeTotals(const Totals& totals) {
    storeTotals(totals);
    announce();
}

void takeBattleResult(const BattleResult& result, bool won, const std::vector<Reward>& found) {
    PlayerWriter writer;
    writer.setGold(result.gold);
    writer.setCrystal(result.diamonds);
    if (won) writer.setEnergy(result.energy);
    writer.setNormalChapter(result.normalChapter);
    writer.setNormalStage(result.normalStage);
    writer.setEliteChapter(result.eliteChapter);
    writer.setEliteStage(result.eliteStage);
    writer.setExp(result.exp);
    writer.setLevel(result.level);
    // Credits follow the totals because the setters above overwrite: something credited earlier to
    // the same figure would be lost. Diamonds are skipped since the total has them; with a total
    // of 130 and 30 diamonds found, the account stays at 130.
    if (won) {
        for (const Reward& reward : found) {
            if (reward.kind != kItemDiamond) reward.credit();
        }
    }
    announce();
}

void creditBounty(int diamonds) {
    // Added to the mirror's present figure, 200 and a bounty of 50 giving 250, so a total stored
    // afterwards replaces the sum.
    PlayerWriter().setCrystal(player()->getCrystal() + diamonds);
    announce();
}

void passTrialFloor() {
    PlayerWriter().addTrialCurrentStage();
}

void takeTrialProgress(int floor, int record, int resetsLeft) {
    PlayerWriter writer;
    writer.setTrialCurrentStage(floor);
    writer.setTrialRecord(record);
    writer.setTrialResetTimes(resetsLeft);
}

void takeTrialFloor(int floor) {
    PlayerWriter().setTrialCurrentStage(floor);
}

void takeDiamondStages(int stage, int attemptsLeft, int bounty) {
    PlayerWriter writer;
    writer.set_current_diamond_stage(stage);
    writer.set_remaining_diamond_times(attemptsLeft);
    writer.set_accumulative_bounty(bounty);
}

void chooseTeam(int index) {
    PlayerWriter().setTeamIndex(index);
}

void updateTeam(int index, Hero* hero, Array* soldiers) {
    PlayerWriter().updateTeam(index, hero, soldiers);
}

void beginMission(const std::string& id) {
    PlayerWriter().set_current_mission_id(id);
}

void takeRecoveredEnergy(int energy) {
    PlayerWriter().setEnergy(energy);
}

void takeNickname(const std::string& nickname) {
    PlayerWriter().setNickname(nickname);
}

void refreshLevel() {
    // Setting the same level again still has an effect: Player::setLevel recomputes the friend,
    // hero and soldier limits from the present expansion counters, which must therefore be written
    // first.
    PlayerWriter().setLevel(player()->getLevel());
}

void acceptEnergy(Friend* giver, int gift) {
    PlayerWriter writer;
    // The gift raises two figures: with 20 received today and 35 energy, a gift of 5 makes them 25
    // and 40. The giver is dereferenced below and must not be null.
    writer.setEnergyReceived(player()->getEnergyReceived() + gift);
    writer.setEnergy(player()->getEnergy() + gift);
    RecordWriter::acceptEnergyOf(*giver, Utils::getSystemTime());
    dispatch(events::kAcceptEnergy, giver);
    announce();
}

void markEnergySent(Friend* receiver) {
    // Changes the friend's record alone; the amount sent is counted separately by countEnergySent.
    RecordWriter::sendEnergyTo(*receiver, Utils::getSystemTime());
}

void acceptAllEnergy(int energy) {
    PlayerWriter writer;
    // Must come before setEnergy, since the gain is measured against the old energy: going from 40
    // to 65 counts 25. If the mirror is ahead, say 70 against 65, the lower bound of 0 keeps the
    // count from falling.
    writer.setEnergyReceived(player()->getEnergyReceived() + std::max(energy - player()->getEnergy(), 0));
    writer.setEnergy(energy);
    announce();
}

void countEnergySent(int amount) {
    PlayerWriter().setEnergySent(player()->getEnergySent() + amount);
}

void takeHonorExchange(int id, int today, int total) {
    PlayerWriter().setHonorExcStatus(id, today, total);
}

void takeFreeSummons(bool spark, bool diamond) {
    PlayerWriter writer;
    writer.set_free_spark(spark);
    writer.set_free_diamond(diamond);
}

void freeSummonReady(bool diamond) {
    // Touches one flag and leaves the other as it is, unlike takeFreeSummons, which sets both.
    diamond ? PlayerWriter().set_free_diamond(true) : PlayerWriter().set_free_spark(true);
}

void freeSummonUsed(bool diamond) {
    diamond ? PlayerWriter().set_free_diamond(false) : PlayerWriter().set_free_spark(false);
}

void takeOwnBase(std::optional<int64_t> protectionSeconds, int defendTeam, std::optional<int> castleLevel) {
    PlayerWriter writer;
    // Given in seconds from now, which Player turns into an end moment on the device clock. When
    // absent, the earlier end stays.
    if (protectionSeconds) writer.setAvoidLootTime(*protectionSeconds);
    writer.setDefendTeam(defendTeam);
    writer.setCastleDirty(false);
    if (castleLevel) writer.setCastleLevel(*castleLevel);
}

void takeCastleLevel(int level) {
    PlayerWriter().setCastleLevel(level);
}

void takeDefendTeam(int team) {
    PlayerWriter().setDefendTeam(team);
}

void takePvPResult(int ranking, int ladderCount, int lootCount, const Totals& totals) {
    PlayerWriter writer;
    writer.setPvPRanking(ranking);
    writer.setPvPTimes(ladderCount);
    writer.setLootTimes(lootCount);
    // takeTotals would announce here and the call below would announce a second time.
    storeTotals(totals);
    announce();
}

void takePvPRanking(int ranking) {
    PlayerWriter().setPvPRanking(ranking);
}

void endPvPCooldown(bool ladder, int diamonds) {
    PlayerWriter writer;
    // The setters take seconds from now, so 0 makes the period end at this moment.
    ladder ? writer.setPvPRankCD(0) : writer.setPvPLootCD(0);
    writer.setCrystal(diamonds);
    announce();
}

void markUnitsDirty(bool heroes) {
    heroes ? PlayerWriter().setHeroDirty(true) : PlayerWriter().setSoldierDirty(true);
}

void removeUnits(bool heroes, Array* leaving) {
    // Removal lowers the roster's count inside Player, so no count is adjusted here, whereas
    // countNewUnit has to raise it.
    heroes ? PlayerWriter().removeHeros(leaving) : PlayerWriter().removeSoldiers(leaving);
}

void countNewUnit(bool hero) {
    PlayerWriter writer;
    if (hero) {
        writer.setHeroDirty(true);
        writer.setHeroNum(player()->getHeroNum() + 1);
    } else {
        writer.setSoldierDirty(true);
        writer.setSoldierNum(player()->getSoldierNum() + 1);
    }
}

}  // namespace account
