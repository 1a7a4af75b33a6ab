#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Account.h"
#include "core/EngineTypes.h"

class Hero;
class SoldierModel;

/// One of the player's teams. An id of 0 is an empty place.
struct TeamSlot {
    static constexpr int kSoldiers = 4;

    int64_t teamId = 0;
    int64_t heroId = 0;
    std::array<int64_t, kSoldiers> soldierIds{};
};

/// The client's mirror of the logged-in account. It sends nothing, and screens only read it: the model's reply readers
/// write it through `PlayerWriter` and announce each change once with the player-update event.
class Player {
public:
    static constexpr int kTeamCount = 3;

    /// How often an honour-exchange offer was taken: today, and in total.
    using ExchangeCounts = std::pair<int, int>;

    static Player* getInstance();

    /// The trial's figures that a sign-in starts from, until the account's answer comes. A session makes the rest of
    /// the mirror afresh.
    void reset();

    // Account: what signing in sends and gets back, which the network client reaches as the current `Account`.

    Account& account() { return account_; }
    const std::string& getUserName() const { return account_.getUserName(); }
    void setUserName(const std::string& name) { account_.setUserName(name); }
    const std::string& getPassword() const { return account_.getPassword(); }
    void setPassword(const std::string& password) { account_.setPassword(password); }
    const std::string& getUid() const { return account_.getUid(); }
    void setUid(const std::string& uid) { account_.setUid(uid); }
    const std::string& getAuthCode() const { return account_.getAuthCode(); }
    void setAuthCode(const std::string& code) { account_.setAuthCode(code); }
    READONLY_PROPERTY(std::string, Nickname, nickname_);
    PROPERTY(std::string, SessionId, sessionId_);

    /// The stored id, else the platform's, else a random one that lasts for this run.
    const std::string& getDeviceId() { return account_.getDeviceId(); }
    void setDeviceId(const std::string& id) { account_.setDeviceId(id); }

    // Resources

    READONLY_PROPERTY(int, Gold, gold_, 0);
    /// Diamonds.
    READONLY_PROPERTY(int, Crystal, crystal_, 0);
    READONLY_PROPERTY(int, Honor, honor_, 0);
    READONLY_PROPERTY(int, Wood, wood_, 0);
    READONLY_PROPERTY(int, Stone, stone_, 0);
    /// -1 until the account is loaded.
    READONLY_PROPERTY(int, Energy, energy_, -1);
    READONLY_PROPERTY(int, Exp, exp_, 0);

    // The level and what follows from it

    READONLY_PROPERTY(int, Level, level_, 1);
    /// The highest level that a hero or soldier may reach.
    READONLY_PROPERTY(int, LevelLimit, levelLimit_, 0);
    READONLY_PROPERTY(int, FullExp, fullExp_, 0);
    READONLY_PROPERTY(int, FullEnergy, fullEnergy_, 0);
    READONLY_PROPERTY(int, Leadership, leadership_, 0);
    READONLY_PROPERTY(int, FriendLimit, friendLimit_, 0);
    READONLY_PROPERTY(int, HeroLimit, heroLimit_, 0);
    READONLY_PROPERTY(int, SoldierLimit, soldierLimit_, 0);
    /// Capacity expansions bought.
    READONLY_PROPERTY(int, ExpFriendTimes, friendExpansions_, 0);
    READONLY_PROPERTY(int, ExpHeroTimes, heroExpansions_, 0);
    READONLY_PROPERTY(int, ExpSoldierTimes, soldierExpansions_, 0);

    // Purchases and daily counters

    READONLY_PROPERTY(int, VIP, vip_, 0);
    READONLY_PROPERTY(int, Recharged, recharged_, 0);
    /// `get_free_spark`: a free gold summon is ready.
    READONLY_PROPERTY(bool, _free_spark, freeGoldSummon_, false);
    READONLY_PROPERTY(bool, _free_diamond, freeDiamondSummon_, false);
    READONLY_PROPERTY(int, EnergyReceived, energyReceived_, 0);
    READONLY_PROPERTY(int, EnergySent, energySent_, 0);

    /// Energy purchases made today; the count lapses when the server's day changes.
    int getBuyEnergyTimes();
    READONLY_PROPERTY(int, BuyDiamondTimes, diamondPurchases_, 0);
    /// The limit for the current VIP level, or -1 when it sets none.
    int getConsumableBuyLimit(int mid) const;

    ExchangeCounts getHonorExcStatus(int id) const;
    const std::map<int, ExchangeCounts>& getHonorExcStatus() const { return honorExchanges_; }

    // Campaign

    READONLY_PROPERTY(int, NormalChapter, normalChapter_, 0);
    READONLY_PROPERTY(int, NormalStage, normalStage_, 0);
    READONLY_PROPERTY(int, EliteChapter, eliteChapter_, 0);
    READONLY_PROPERTY(int, EliteStage, eliteStage_, 0);
    READONLY_PROPERTY(int, TrialRecord, trialRecord_, 0);
    READONLY_PROPERTY(int, TrialCurrentStage, trialStage_, 0);
    READONLY_PROPERTY(int, TrialResetTimes, trialResets_, 0);
    /// -1 when not ranked.
    READONLY_PROPERTY(int, TrialRanking, trialRanking_, 0);
    READONLY_PROPERTY(int, _current_diamond_stage, diamondStage_, 0);
    READONLY_PROPERTY(int, _accumulative_bounty, bounty_, 0);
    READONLY_PROPERTY(int, _remaining_diamond_times, diamondAttempts_, 0);
    READONLY_PROPERTY(std::string, _current_mission_id, missionId_);

    // Player versus player

    READONLY_PROPERTY(int, PvPRanking, pvpRanking_, 0);
    READONLY_PROPERTY(int, PvPTimes, pvpTimes_, 0);
    READONLY_PROPERTY(int, LootTimes, lootTimes_, 0);
    READONLY_PROPERTY(int, DefendTeam, defendTeam_, 0);
    READONLY_PROPERTY(int, CastleLevel, castleLevel_, 0);
    /// The castle ("loadpvpinfo") must be loaded again before it is shown.
    READONLY_PROPERTY(bool, CastleDirty, castleDirty_, false);

    // These give the moment at which the period ends, on the device clock.
    READONLY_PROPERTY(int64_t, PvPRankCD, rankCooldownEnd_, 0);
    READONLY_PROPERTY(int64_t, PvPLootCD, lootCooldownEnd_, 0);
    READONLY_PROPERTY(int64_t, AvoidLootTime, protectionEnd_, 0);

    // Roster. The lists are null until they are loaded, and begin with the members of the current team.

    READONLY_PROPERTY(RefPtr<Array>, Heros, heroes_);
    READONLY_PROPERTY(RefPtr<Array>, Soldiers, soldiers_);
    /// What the account owns; a reward raises these before the lists are loaded again.
    READONLY_PROPERTY(int, HeroNum, heroCount_, 0);
    READONLY_PROPERTY(int, SoldierNum, soldierCount_, 0);
    /// The list must be loaded again before it is shown.
    READONLY_PROPERTY(bool, HeroDirty, heroesDirty_, false);
    READONLY_PROPERTY(bool, SoldierDirty, soldiersDirty_, false);

    Hero* findHeroById(int64_t id) const;

    // The current team

    READONLY_PROPERTY(int, CurTeamIndex, teamIndex_, 0);
    READONLY_PROPERTY(int64_t, TeamId, teamId_, 0);
    READONLY_PROPERTY(int64_t, ActiveHeroId, activeHeroId_, 0);
    READONLY_PROPERTY(RefPtr<Hero>, ActiveHero, activeHero_);
    /// In roster order; null until the soldiers are loaded.
    READONLY_PROPERTY(RefPtr<Array>, ActiveSoliders, activeSoldiers_);

    int getCurLeadership() const { return getLeadershipOfTeam(teamIndex_); }
    int getPower() const { return getPowerByHeroAndSoldiers(activeHero_, activeSoldiers_); }

    // All teams. An index outside 0..2 reads as an empty team.

    int64_t getTeamId(int index) const;
    Hero* getHeroOfTeam(int index) const;
    /// Null unless the team has all four.
    Array* getSoldiersOfTeam(int index) const;
    bool isHeroInTeam(Hero* hero, int index) const;
    bool isSoldierInTeam(SoldierModel* soldier, int index) const;
    /// Whether the unit is in any team.
    bool isActive(const Hero* hero) const;
    bool isActive(const SoldierModel* soldier) const;
    int getLeadershipOfTeam(int index) const;
    /// Either may be null.
    int getPowerByHeroAndSoldiers(Hero* hero, Array* soldiers) const;

private:
    // Only the model writes the account, through `PlayerWriter`: screens read it and draw.
    friend class PlayerWriter;

    /// Also sets the caps, so the expansion counters must be set first. A level beyond the table is ignored.
    void setLevel(int level);
    void setBuyEnergyTimes(int times);
    /// Announces the account's first purchase.
    void setBuyDiamondTimes(int times);
    /// Moves on one floor; the floor just passed may be a new record.
    void addTrialCurrentStage();
    // The periods' setters take seconds from now.
    void setPvPRankCD(int64_t seconds);
    void setPvPLootCD(int64_t seconds);
    void setAvoidLootTime(int64_t seconds);

    void setHeros(Array* heroes);
    void setSoldiers(Array* soldiers);
    /// Adding leaves the count alone; removing lowers it.
    void addHero(Hero* hero);
    void addSoldier(SoldierModel* soldier);
    void removeHeros(Array* heroes);
    void removeSoldiers(Array* soldiers);
    /// Marks the members of all teams as active and moves those of the current team to the front.
    void sortHeros();
    void sortSoldiers();

    void setTeamIndex(int index);
    void setTeamId(int64_t id);
    void setActiveHeroId(int64_t id);
    /// Up to four ids, separated by commas.
    void setActiveSoldierIds(const std::string& ids);
    /// Fills the slots from the server's team records. The team whose id is `getTeamId()` becomes the current one.
    void initTeam(const std::vector<std::string>& records);
    void updateTeam(int index, Hero* hero, Array* soldiers);

    static bool isTeamIndex(int index) { return index >= 0 && index < kTeamCount; }

    TeamSlot& currentTeam() { return teams_[static_cast<size_t>(teamIndex_)]; }
    const TeamSlot& team(int index) const;
    Array* findSoldiers(const TeamSlot& slot) const;

    Account account_;
    int energyPurchases_ = 0;
    std::map<int, ExchangeCounts> honorExchanges_;
    std::array<TeamSlot, kTeamCount> teams_{};
};
