#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/world/Refusal.h"
#include "devserver/world/Reward.h"
#include "devserver/world/States.h"

namespace devserver {

/// A hero or a soldier; only heroes use the skills.
struct Unit {
    int id = 0;
    int mid = 0;
    int star = 1;
    int level = 1;
    int exp = 0;
    std::array<int, 3> skills{1, 1, 1};
    bool locked = false;
    int64_t gainedAt = 0;

    std::string heroRecord() const;
    std::string soldierRecord() const;
};

struct Gear {
    int id = 0;
    int mid = 0;
    int level = 0;
    int heroId = 0;

    std::string record() const;
};

/// Unit ids; 0 is an empty place.
struct Team {
    int heroId = 0;
    std::array<int, 4> soldierIds{};
};

/// The best result on one campaign stage.
struct StageResult {
    int type = 0;
    int chapter = 0;
    int stage = 0;
    int stars = 0;
    int clearsToday = 0;
    int resetsToday = 0;
};

/// A stage's place in the campaign.
struct Progress {
    int chapter = 1;
    int stage = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted <=>
    auto operator<=>(const Progress&) const = default;
};

/// Names for `Account::count`: what the account load, the daily tasks and the missions want to know.
namespace deed {
inline constexpr auto kBuyEnergy = "buyEnergy";
inline constexpr auto kSendEnergy = "sendEnergy";
inline constexpr auto kReceiveEnergy = "receiveEnergy";
inline constexpr auto kExpandHeroes = "expandHeroes";
inline constexpr auto kExpandSoldiers = "expandSoldiers";
inline constexpr auto kExpandFriends = "expandFriends";
inline constexpr auto kClearStage = "clearStage";
inline constexpr auto kClearElite = "clearElite";
inline constexpr auto kClearSpecial = "clearSpecial";
inline constexpr auto kClearTrial = "clearTrial";
inline constexpr auto kClearDiamond = "clearDiamond";
inline constexpr auto kFightLadder = "fightLadder";
inline constexpr auto kFightLoot = "fightLoot";
inline constexpr auto kSummon = "summon";
inline constexpr auto kTrainHero = "trainHero";
inline constexpr auto kTrainSoldier = "trainSoldier";
inline constexpr auto kUpgradeSkill = "upgradeSkill";
inline constexpr auto kUpgradeGear = "upgradeGear";
/// How many of a consumable the shop has sold.
inline std::string buyConsumable(int mid) {
    return "buyConsumable" + std::to_string(mid);
}
}  // namespace deed

/// One player. What only one feature needs is kept in that feature's own `state`.
struct Account {
    int uid = 0;
    std::string name;
    /// Empty for an account that signs in through the platform.
    std::string passwordHash;
    /// The digest of the code handed out by the latest sign-in.
    std::string authCodeHash;
    /// For each game server's id, the device that is authorised there.
    std::map<std::string, std::string> devices;

    /// Empty until the character is created. Kept escaped, as it travels.
    std::string nickname;
    int level = 1;
    int exp = 0;
    int vip = 0;
    int recharged = 0;
    int guideRecord = 0;
    /// The team power that the game last reported.
    int power = 0;

    int energy = 0;
    int64_t energyRecoveredAt = 0;
    int gold = 0;
    int diamonds = 0;
    int honor = 0;
    int wood = 0;
    int stone = 0;
    /// The base cannot be looted before this time.
    int64_t protectedUntil = 0;

    std::vector<Unit> heroes;
    std::vector<Unit> soldiers;
    std::vector<Gear> gears;
    int lastId = 0;
    /// Amounts by mid.
    std::map<int, int> items;
    std::map<int, int> souls;
    std::map<int, int> fragments;
    std::map<int, int> consumables;

    /// Team ids are 1 to 3.
    std::array<Team, 3> teams;
    int teamId = 1;

    /// The furthest stages cleared.
    Progress normal;
    Progress elite;
    std::vector<StageResult> stages;

    std::string day;
    std::map<std::string, int> deedsToday;
    std::map<std::string, int> deedsEver;
    States states;

    template <class T>
    T& state() {
        return states.get<T>();
    }

    // These refuse the request when the player has no such thing.
    Unit& hero(int id);
    Unit& soldier(int id);
    Gear& gear(int id);
    Team& team(int id);
    Team& currentTeam() { return team(teamId); }

    /// Created on first use.
    StageResult& stage(int type, int chapter, int number);

    /// The amount of a currency or of something that stacks; refuses for heroes, soldiers and gear.
    int& stock(Kind kind, int id = 0);
    /// Takes the price from the stock, or refuses with that code.
    void pay(const Reward& price, int failureCode = code::kCannotAfford);

    void count(const std::string& deed, int times = 1);
    int today(const std::string& deed) const;
    int ever(const std::string& deed) const;
};

void to_json(nlohmann::json& json, const Reward& reward);
void from_json(const nlohmann::json& json, Reward& reward);
/// The names of a stored account that are none of its members, which reading it would drop.
std::vector<std::string> unknownMembers(const nlohmann::json& account);
void to_json(nlohmann::json& json, const Account& account);
void from_json(const nlohmann::json& json, Account& account);

}  // namespace devserver
