#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/EngineTypes.h"
#include "model/bag/Reward.h"

class Friend;
class Hero;
class Reply;
struct LoadUserReply;

/// What each command's answer, or the player's choice, changes in the account mirror. These are the only writers of
/// `Player` outside its own loading: a screen reads the reply's outcome, calls one of these and draws what the account
/// then holds. Those marked "announces" dispatch the player-update event once, after the whole change.
namespace account {

/// The account as "loaduser" gives it: its stage records, progress, counters and totals. Does not announce.
void takeAccount(const LoadUserReply& account);

/// The totals that a reply carries; what it does not carry stays as it was. Announces.
struct Totals {
    std::optional<int> gold;
    std::optional<int> diamonds;
    std::optional<int> energy;
    std::optional<int> honor;
    std::optional<int> wood;
    std::optional<int> stone;
};
void takeTotals(const Totals& totals);
/// The same without the announcement, for a reply whose reader announces its other changes with these.
void storeTotals(const Totals& totals);

/// What a battle's result says of the account: the server's totals, taken at once and whole, so that a count-up of
/// the gains only draws. The energy counts only for a battle won, which has paid for it. Announces.
struct BattleResult {
    int level = 1;
    int exp = 0;
    int energy = 0;
    int gold = 0;
    int diamonds = 0;
    int normalChapter = 0;
    int normalStage = 0;
    int eliteChapter = 0;
    int eliteStage = 0;
};
/// `found` is what a battle won brought, credited with the totals; the diamonds among it are in the totals already.
void takeBattleResult(const BattleResult& result, bool won, const std::vector<Reward>& found = {});
/// The diamond hunt's bounty, which the server paid with the last battle's result. Announces.
void creditBounty(int diamonds);
/// A trial floor won: the player moves on one floor.
void passTrialFloor();
/// The floor, the best floor and the resets left that the trial's answers give.
void takeTrialProgress(int floor, int record, int resetsLeft);
void takeTrialFloor(int floor);
void takeDiamondStages(int stage, int attemptsLeft, int bounty);

/// The team that the player chose for the next battle.
void chooseTeam(int index);
void updateTeam(int index, Hero* hero, Array* soldiers);
void beginMission(const std::string& id);

/// Energy recovered by the clock between the server's totals; the status bar shows it.
void takeRecoveredEnergy(int energy);
/// The nickname that the player chose, or that the server gave.
void takeNickname(const std::string& nickname);
/// The level again: its caps follow the capacity expansions bought since.
void refreshLevel();

// Friends

/// A friend's gift of `gift` energy accepted: the account's energy and the friend's record (no gift waiting, accepted
/// now), then the gift's own event with the friend, then the announcement, so that what hears either finds both done.
void acceptEnergy(Friend* giver, int gift);
/// Energy sent to a friend today. Does not announce: the account's totals do not change.
void markEnergySent(Friend* receiver);
/// All gifts accepted at once: the server gives the new energy total, and what it added counts toward today's gifts.
/// Announces.
void acceptAllEnergy(int energy);
void countEnergySent(int amount);

// Honour, summons, consumables, the castle and the arenas

void takeHonorExchange(int id, int today, int total);
void takeFreeSummons(bool spark, bool diamond);
void freeSummonReady(bool diamond);
void freeSummonUsed(bool diamond);
/// A consumable's outcome: the new energy or gold total, or seconds of protection from loot.
enum class ConsumableGain { kEnergy, kGold, kProtection };
/// The player's own base, as "loadpvpinfo" gives it; the protection from loot only when given.
void takeOwnBase(std::optional<int64_t> protectionSeconds, int defendTeam, std::optional<int> castleLevel);
void takeCastleLevel(int level);
void takeDefendTeam(int team);
/// The arenas' counts and ranking after a castle battle, with the totals. Announces.
void takePvPResult(int ranking, int ladderCount, int lootCount, const Totals& totals);
void takePvPRanking(int ranking);
/// A cool-down bought off: `ladder` for the ranking's, else the loot's. Announces.
void endPvPCooldown(bool ladder, int diamonds);

// The roster

/// The list must be loaded again before it is shown.
void markUnitsDirty(bool heroes);
void removeUnits(bool heroes, Array* leaving);
/// A unit made from souls or received: the roster's count grows before its list is loaded again.
void countNewUnit(bool hero);

}  // namespace account
