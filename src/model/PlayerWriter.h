/*
 * Gives write access to one `Player`, held by reference. The plain field setters store a value as
 * it comes, without range checks, derived values or an event, so callers dispatch the update event
 * after their last write. The roster and team methods forward to `Player`, which can also re-sort
 * its lists and refresh the active flags.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EngineTypes.h"
#include "model/Player.h"

/// The one way to write the account mirror. Only the model's reply readers, the script module and tests include this:
/// a screen reads `Player` and draws, and asks the model to apply a reply.
class PlayerWriter {
public:
    // `player` must not be null and must outlive the writer, because only a reference is kept.
    // Passing one explicitly writes to that account instead of the shared instance.
    explicit PlayerWriter(Player* player = Player::getInstance()) : player_(*player) {}

    void setNickname(const std::string& value) { player_.nickname_ = value; }
    void setGold(int value) { player_.gold_ = value; }
    void setCrystal(int value) { player_.crystal_ = value; }
    void setHonor(int value) { player_.honor_ = value; }
    void setWood(int value) { player_.wood_ = value; }
    void setStone(int value) { player_.stone_ = value; }
    void setEnergy(int value) { player_.energy_ = value; }
    void setExp(int value) { player_.exp_ = value; }
    void setFullExp(int value) { player_.fullExp_ = value; }
    void setFullEnergy(int value) { player_.fullEnergy_ = value; }
    void setLeadership(int value) { player_.leadership_ = value; }
    // An expansion takes two writes, the limit and its counter below, as in `takeFriendRoom`: with
    // 2 expansions so far, the limit grows by one step and the counter becomes 3.
    void setFriendLimit(int value) { player_.friendLimit_ = value; }
    void setHeroLimit(int value) { player_.heroLimit_ = value; }
    void setSoldierLimit(int value) { player_.soldierLimit_ = value; }
    void setExpFriendTimes(int value) { player_.friendExpansions_ = value; }
    void setExpHeroTimes(int value) { player_.heroExpansions_ = value; }
    void setExpSoldierTimes(int value) { player_.soldierExpansions_ = value; }
    void setVIP(int value) { player_.vip_ = value; }
    void setRecharged(int value) { player_.recharged_ = value; }
    // Spark is stored as the gold summon's flag.
    void set_free_spark(bool value) { player_.freeGoldSummon_ = value; }
    void set_free_diamond(bool value) { player_.freeDiamondSummon_ = value; }
    void setEnergyReceived(int value) { player_.energyReceived_ = value; }
    void setEnergySent(int value) { player_.energySent_ = value; }
    void setNormalChapter(int value) { player_.normalChapter_ = value; }
    void setNormalStage(int value) { player_.normalStage_ = value; }
    void setEliteChapter(int value) { player_.eliteChapter_ = value; }
    void setEliteStage(int value) { player_.eliteStage_ = value; }
    void setTrialRecord(int value) { player_.trialRecord_ = value; }
    void setTrialCurrentStage(int value) { player_.trialStage_ = value; }
    void setTrialResetTimes(int value) { player_.trialResets_ = value; }
    void setTrialRanking(int value) { player_.trialRanking_ = value; }
    void set_current_diamond_stage(int value) { player_.diamondStage_ = value; }
    void set_accumulative_bounty(int value) { player_.bounty_ = value; }
    void set_remaining_diamond_times(int value) { player_.diamondAttempts_ = value; }
    void set_current_mission_id(const std::string& value) { player_.missionId_ = value; }
    void setPvPRanking(int value) { player_.pvpRanking_ = value; }
    void setPvPTimes(int value) { player_.pvpTimes_ = value; }
    void setLootTimes(int value) { player_.lootTimes_ = value; }
    void setDefendTeam(int value) { player_.defendTeam_ = value; }
    void setCastleLevel(int value) { player_.castleLevel_ = value; }
    void setCastleDirty(bool value) { player_.castleDirty_ = value; }
    // Writes the count alone and leaves the list. A later `setHeros` replaces it by the array's
    // size: 12 set here becomes 10 if ten heroes arrive.
    void setHeroNum(int value) { player_.heroCount_ = value; }
    void setSoldierNum(int value) { player_.soldierCount_ = value; }
    void setHeroDirty(bool value) { player_.heroesDirty_ = value; }
    void setSoldierDirty(bool value) { player_.soldiersDirty_ = value; }

    /// Also sets the caps that follow from the level, so the expansion counters must be set first.
    void setLevel(int level) { player_.setLevel(level); }
    void setBuyEnergyTimes(int times) { player_.setBuyEnergyTimes(times); }
    void setBuyDiamondTimes(int times) { player_.setBuyDiamondTimes(times); }
    void updateVIP(int level) { player_.vip_ = level; }
    void setHonorExcStatus(int id, int today, int total) { player_.honorExchanges_[id] = {today, total}; }
    void addTrialCurrentStage() { player_.addTrialCurrentStage(); }
    /// In seconds from now.
    void setPvPRankCD(int64_t seconds) { player_.setPvPRankCD(seconds); }
    void setPvPLootCD(int64_t seconds) { player_.setPvPLootCD(seconds); }
    void setAvoidLootTime(int64_t seconds) { player_.setAvoidLootTime(seconds); }

    // Replaces the whole list and its count, then sorts; null leaves no list and a count of 0.
    void setHeros(Array* heroes) { player_.setHeros(heroes); }
    void setSoldiers(Array* soldiers) { player_.setSoldiers(soldiers); }
    void addHero(Hero* hero) { player_.addHero(hero); }
    void addSoldier(SoldierModel* soldier) { player_.addSoldier(soldier); }
    // Pass only heroes that are in the roster: the count falls by the array's size, not by how
    // many were found.
    void removeHeros(Array* heroes) { player_.removeHeros(heroes); }
    void removeSoldiers(Array* soldiers) { player_.removeSoldiers(soldiers); }
    void sortHeros() { player_.sortHeros(); }
    void sortSoldiers() { player_.sortSoldiers(); }

    void setTeamIndex(int index) { player_.setTeamIndex(index); }
    // Applies to the team at the current index, so `setTeamIndex` comes first when another team is
    // meant; the two setters below follow the same rule.
    void setTeamId(int64_t id) { player_.setTeamId(id); }
    void setActiveHeroId(int64_t id) { player_.setActiveHeroId(id); }
    void setActiveSoldierIds(const std::string& ids) { player_.setActiveSoldierIds(ids); }
    // Call it after `setTeamId`: the record carrying that id decides which team becomes current.
    void initTeam(const std::vector<std::string>& records) { player_.initTeam(records); }
    // The index is explicit, so a team can be edited without becoming the current one; a null hero
    // clears its leader.
    void updateTeam(int index, Hero* hero, Array* soldiers) { player_.updateTeam(index, hero, soldiers); }

private:
    Player& player_;
};
