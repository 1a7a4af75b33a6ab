#pragma once

#include <random>

#include "devserver/world/Account.h"
#include "devserver/world/Tables.h"

namespace devserver {

class Store;

/// Everything that one request sees. Accounts are read when first asked for and may be changed freely: they are all
/// written together by `commit`, or not at all.
class World {
public:
    World(Store& store, Tables& allTables, std::mt19937& dice, int64_t time, std::filesystem::path home);

    Tables& tables;
    /// Seconds since the epoch.
    const int64_t now;
    const std::filesystem::path folder;

    Account* find(int uid);
    Account* findByName(const std::string& name);
    Account& createAccount(const std::string& name);
    std::vector<int> uids();
    /// Every account that has a character.
    std::vector<Account*> players();

    /// A feature's state that belongs to no single account.
    template <class T>
    T& shared() {
        return shared_.get<T>();
    }

    /// From `low` to `high`, both included.
    int roll(int low, int high);
    bool chance(int percent) { return roll(0, 99) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices.at(roll(0, static_cast<int>(choices.size()) - 1));
    }

    /// Returns the id of a new hero, soldier or gear, and 0 for anything else.
    int give(Account& account, const Reward& reward);
    /// Raises the level as far as the experience reaches. Each new level fills the energy.
    void addExp(Account& account, int amount);
    void payEnergy(Account& account, int amount, int failureCode = code::kCannotAfford);
    /// The "user" row of the account's level.
    const Row& levelRow(const Account& account);
    /// How many heroes or soldiers the account may hold.
    int capacity(const Account& account, Kind kind);

    void commit();

private:
    struct Loaded {
        Account account;
        std::string stored;
    };

    /// Applies what happened since the account was last seen: recovered energy and the turn of the day.
    void catchUp(Account& account);

    Store& store_;
    std::mt19937& dice_;
    std::map<int, Loaded> accounts_;
    States shared_;
    std::string storedShared_;
};

}  // namespace devserver
