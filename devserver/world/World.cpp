/*
 * Loads accounts from the store on demand, lets callers change them in memory, and writes back
 * those that differ. Each loaded account is kept beside the text it was read from; `commit`
 * serialises it again and compares the two. `catchUp` runs after that text is noted, so whatever
 * it changes is saved as well. Accounts live in a map, so pointers to them stay valid while others
 * load. A new account is only in memory until `commit`, so lookups consult both places.
 */
#include "devserver/world/World.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <set>

#include "devserver/world/Store.h"

namespace devserver {
namespace {

constexpr int kFirstUid = 1001;
constexpr int kSecondsPerEnergy = 300;

// Players can type bytes that are not UTF-8.
std::string serialise(const nlohmann::json& document) {
    // The default handler would throw on them and abort the commit; this one writes the Unicode
    // replacement character.
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

World::World(Store& store, Tables& allTables, std::mt19937& dice, int64_t time, std::filesystem::path home)
    : tables(allTables), now(time), folder(std::move(home)), store_(store), dice_(dice) {
    for (const std::string& document : store_.run("SELECT document FROM shared")) {
        nlohmann::json::parse(document).get_to(shared_);
        storedShared_ = document;
    }
}

Account* World::find(int uid) {
    if (const auto known = accounts_.find(uid); known != accounts_.end()) return &known->second.account;
    const auto documents = store_.run("SELECT document FROM accounts WHERE uid = ?", {std::to_string(uid)});
    if (documents.empty()) return nullptr;
    Loaded& loaded = accounts_[uid];
    loaded.stored = documents.front();
    nlohmann::json::parse(loaded.stored).get_to(loaded.account);
    catchUp(loaded.account);
    return &loaded.account;
}

Account* World::findByName(const std::string& name) {
    for (auto& [uid, loaded] : accounts_) {
        if (loaded.account.name == name) return &loaded.account;
    }
    const auto found = store_.run("SELECT uid FROM accounts WHERE name = ?", {name});
    return found.empty() ? nullptr : find(std::stoi(found.front()));
}

Account& World::createAccount(const std::string& name) {
    const std::vector<int> taken = uids();
    // One above the highest uid, stored or not yet committed; `uids` returns them sorted.
    const int uid = taken.empty() ? kFirstUid : taken.back() + 1;
    Account& account = accounts_[uid].account;
    account.uid = uid;
    account.name = name;
    catchUp(account);
    return account;
}

std::vector<int> World::uids() {
    std::set<int> all;
    for (const std::string& uid : store_.run("SELECT uid FROM accounts")) all.insert(std::stoi(uid));
    for (const auto& entry : accounts_) all.insert(entry.first);
    return {all.begin(), all.end()};
}

std::vector<Account*> World::players() {
    std::vector<Account*> all;
    for (const int uid : uids()) {
        if (Account* account = find(uid); !account->nickname.empty()) all.push_back(account);
    }
    return all;
}

int World::roll(int low, int high) {
    // The distribution requires an ordered range, so a reversed one such as 5 to 3 yields 5.
    return std::uniform_int_distribution(low, std::max(low, high))(dice_);
}

int World::give(Account& account, const Reward& reward) {
    if (reward.kind == Kind::kHero || reward.kind == Kind::kSoldier) {
        auto& units = reward.kind == Kind::kHero ? account.heroes : account.soldiers;
        // For a unit, the reward's amount is its level, not a count: one call adds one unit. A
        // star or amount of 0 becomes 1.
        units.push_back({.id = ++account.lastId,
                         .mid = reward.id,
                         .star = std::max(reward.star, 1),
                         .level = std::max(reward.amount, 1),
                         .gainedAt = now});
        return account.lastId;
    }
    if (reward.kind == Kind::kGear) {
        account.gears.push_back({.id = ++account.lastId, .mid = reward.id});
        return account.lastId;
    }
    account.stock(reward.kind, reward.id) += reward.amount;
    return 0;
}

void World::addExp(Account& account, int amount) {
    account.exp += amount;
    // Evaluated afresh at each use, because it depends on the level: if levels 1 and 2 need 100
    // and 200, 150 experience at level 1 ends as level 2 with 50.
    const auto needed = [&] { return levelRow(account).integer("fullexp"); };
    while (account.exp >= needed() && account.level < std::ssize(tables["user"])) {
        account.exp -= needed();
        ++account.level;
        account.energy = std::max(account.energy, levelRow(account).integer("fullenergy"));
    }
    // Has an effect only when the level table is used up; before that, the loop leaves less than
    // is needed.
    account.exp = std::min(account.exp, needed());
}

void World::payEnergy(Account& account, int amount, int failureCode) {
    // A negative amount is refused, since subtracting it would add energy.
    require(amount >= 0 && account.energy >= amount, failureCode);
    account.energy -= amount;
}

const Row& World::levelRow(const Account& account) {
    static const Row kNoLevel;
    const Table& levels = tables["user"];
    // Rows are taken by position, level 1 being the first. A level outside the table gets a row
    // that reads as 0 throughout.
    return account.level >= 1 && account.level <= std::ssize(levels) ? levels[account.level - 1] : kNoLevel;
}

int World::capacity(const Account& account, Kind kind) {
    const std::string unit = kind == Kind::kHero ? "hero" : "soldier";
    const int expansions = account.ever(kind == Kind::kHero ? deed::kExpandHeroes : deed::kExpandSoldiers);
    // With a limit of 50, 2 expansions and 5 places for each, the result is 60.
    return levelRow(account).integer(unit + "limit") + expansions * tables.setting("place_per_expand_" + unit);
}

void World::catchUp(Account& account) {
    if (std::string day = fmt::format("{:%F}", fmt::localtime(now)); day != account.day) {
        account.day = std::move(day);
        account.deedsToday.clear();
        for (StageResult& stage : account.stages) stage.clearsToday = stage.resetsToday = 0;
    }

    const int64_t room = levelRow(account).integer("fullenergy") - account.energy;
    const int64_t recovered = std::max<int64_t>(now - account.energyRecoveredAt, 0) / kSecondsPerEnergy;
    account.energy += static_cast<int>(std::max<int64_t>(std::min(recovered, room), 0));
    // Only whole steps are used up: after 1000 s, 3 energy is added and the time moves on by 900
    // s, so the other 100 s count later. Once the energy is full it jumps to `now`, so that no
    // time is saved up.
    account.energyRecoveredAt = recovered >= room ? now : account.energyRecoveredAt + recovered * kSecondsPerEnergy;
}

void World::commit() {
    // Takes the write lock at once, so a competing writer is met here and not halfway through.
    store_.run("BEGIN IMMEDIATE");
    try {
        for (const auto& [uid, loaded] : accounts_) {
            const std::string document = serialise(loaded.account);
            if (document == loaded.stored) continue;
            store_.run("REPLACE INTO accounts VALUES (?, ?, ?)", {std::to_string(uid), loaded.account.name, document});
        }
        if (const std::string document = serialise(shared_); document != storedShared_) {
            store_.run("REPLACE INTO shared VALUES (1, ?)", {document});
        }
        store_.run("COMMIT");
    } catch (const std::exception&) {
        store_.run("ROLLBACK");
        throw;
    }
}

}  // namespace devserver
