/*
 * Holds what an account does with its own data: it is stored as JSON, its possessions are looked
 * up, and its stock and deeds are kept. One macro lists the members, and reading, writing and the
 * check for unknown names all expand it, so they cannot drift apart. Lookups and payments throw a
 * Refusal instead of returning an error.
 */
#include "devserver/world/Account.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace devserver {
namespace {

template <class T>
T& owned(std::vector<T>& things, int id) {
    // The result points into the vector, so it must not be kept while things are added or removed.
    const auto found = std::ranges::find(things, id, &T::id);
    require(found != things.end(), code::kNotOwned);
    return *found;
}

int countOf(const std::map<std::string, int>& deeds, const std::string& deed) {
    const auto found = deeds.find(deed);
    return found == deeds.end() ? 0 : found->second;
}

}  // namespace

STORED(Unit, id, mid, star, level, exp, skills, locked, gainedAt)
STORED(Gear, id, mid, level, heroId)
STORED(Team, heroId, soldierIds)
STORED(StageResult, type, chapter, stage, stars, clearsToday, resetsToday)
STORED(Progress, chapter, stage)

// Spelled out in place of STORED, which would compile all of this into every file that knows an account.
#define ACCOUNT_MEMBERS(each)                                                                                         \
    NLOHMANN_JSON_PASTE(each, uid, name, passwordHash, authCodeHash, devices, nickname, level, exp, vip, recharged,   \
                        guideRecord, power, energy, energyRecoveredAt, gold, diamonds, honor, wood, stone,            \
                        protectedUntil, heroes, soldiers, gears, lastId, items, souls, fragments, consumables, teams, \
                        teamId, normal, elite, stages, day, deedsToday, deedsEver, states)

namespace {

/// Stands for any member in an aggregate initialisation, to count the members.
struct AnyMember {
    template <class T>
    operator T() const;  // NOLINT(google-explicit-constructor): only ever unevaluated
};

// Tries one more initialiser at a time until the aggregate refuses it. A struct of three members
// accepts three and rejects a fourth, which gives 3.
template <class T, class... Members>
constexpr size_t memberCount() {
    if constexpr (requires { T{Members{}..., AnyMember{}}; }) {
        return memberCount<T, Members..., AnyMember>();
    } else {
        return sizeof...(Members);
    }
}

#define COUNT(member) +1
// The list expands to 0 +1 +1 and so on. A member added to Account but not to the list stops the
// build here instead of going unsaved.
static_assert(memberCount<Account>() == 0 ACCOUNT_MEMBERS(COUNT), "ACCOUNT_MEMBERS must name every member of Account");
#undef COUNT

}  // namespace

// Looks at the top level only, not inside units, teams or states. Anything but an object gives an
// empty list.
std::vector<std::string> unknownMembers(const nlohmann::json& account) {
#define NAME(member) #member,
    static const std::set<std::string, std::less<>> kMembers{ACCOUNT_MEMBERS(NAME)};
#undef NAME
    std::vector<std::string> unknown;
    if (!account.is_object()) return unknown;
    for (const auto& [member, value] : account.items()) {
        if (!kMembers.contains(member)) unknown.push_back(member);
    }
    return unknown;
}

void to_json(nlohmann::json& json, const Account& account) {
// The member's name is also its key in the save, so renaming a member orphans the stored value.
#define WRITE(member) json[#member] = account.member;
    ACCOUNT_MEMBERS(WRITE)
}

void from_json(const nlohmann::json& json, Account& account) {
// A missing key leaves the member as it was, so a save from before the member existed still loads
// with the default.
#define READ(member) \
    if (json.contains(#member)) json[#member].get_to(account.member);
    ACCOUNT_MEMBERS(READ)
}

void to_json(nlohmann::json& json, const Reward& reward) {
    json = reward.record();
}

void from_json(const nlohmann::json& json, Reward& reward) {
    reward = Reward::parse(json.get<std::string>());
}

std::string Unit::heroRecord() const {
    // The order is not that of the members, and `:d` writes the lock as 0 or 1. An unlocked hero 7
    // of mid 1, gained at 100, level 20 and star 3, gives "7,100,1,0,20,3,1,1,1,0".
    return fmt::format("{},{},{},{},{},{},{},{:d}", id, gainedAt, mid, exp, level, star, fmt::join(skills, ","),
                       locked);
}

std::string Unit::soldierRecord() const {
    return fmt::format("{},{},{},{},{},{},{:d}", id, gainedAt, mid, exp, level, star, locked);
}

std::string Gear::record() const {
    return fmt::format("{},{},{},{}", id, mid, level, heroId);
}

Unit& Account::hero(int id) {
    return owned(heroes, id);
}

Unit& Account::soldier(int id) {
    return owned(soldiers, id);
}

Gear& Account::gear(int id) {
    return owned(gears, id);
}

Team& Account::team(int id) {
    require(id >= 1 && id <= std::ssize(teams), code::kNotOwned);
    // Team ids start at 1 and the array at 0.
    return teams[id - 1];
}

StageResult& Account::stage(int type, int chapter, int number) {
    for (StageResult& result : stages) {
        if (result.type == type && result.chapter == chapter && result.stage == number) return result;
    }
    // Adding may move the whole vector, so a result from an earlier call must not be used after
    // this one.
    return stages.emplace_back(StageResult{type, chapter, number});
}

int& Account::stock(Kind kind, int id) {
    switch (kind) {
        case Kind::kGold: return gold;
        case Kind::kDiamond: return diamonds;
        case Kind::kHonor: return honor;
        case Kind::kWood: return wood;
        case Kind::kStone: return stone;
        // The maps add an entry of 0 for an id that the player does not have, so the reference can
        // be added to straight away.
        case Kind::kItem: return items[id];
        case Kind::kSoul: return souls[id];
        case Kind::kFragment: return fragments[id];
        case Kind::kConsumable: return consumables[id];
        default: throw Refusal{code::kMalformed};
    }
}

void Account::pay(const Reward& price, int failureCode) {
    // Subtracting a negative price would add to the stock.
    require(price.amount >= 0, code::kMalformed);
    int& held = stock(price.kind, price.id);
    // With 300 held and a price of 500 this throws before anything is taken.
    require(held >= price.amount, failureCode);
    held -= price.amount;
}

void Account::count(const std::string& deed, int times) {
    deedsToday[deed] += times;
    deedsEver[deed] += times;
}

int Account::today(const std::string& deed) const {
    return countOf(deedsToday, deed);
}

int Account::ever(const std::string& deed) const {
    return countOf(deedsEver, deed);
}

}  // namespace devserver
