/*
 * Fills accounts with their starting possessions. `createCharacter` equips a new player, while
 * `seedWorld` builds a veteran and a row of rivals that grow stronger, then lets each feature's
 * seeder add its own state to them. Units come from `World::give`, whose returned ids are put into
 * the teams. Levels are set before the level table is asked for the energy.
 */
#include "devserver/world/Seed.h"

#include "devserver/Feature.h"

namespace devserver {
namespace {

constexpr int kFodderHero = 201;
constexpr int kFodderSoldier = 202;
constexpr int kVeteranLevel = 30;
/// Past the last story of the last chapter, with the friends guide done.
constexpr int kAllGuidesDone = 0x1000000 | ((99 * 100 + 99) * 8 + 3);

constexpr std::array kHeroKinds{1, 2, 3, 4, 5, 9};
constexpr std::array kSoldierKinds{2, 3, 4, 5, 1, 6, 7, 10};
constexpr std::array kRivalNames{"Pip",     "Bramble", "Tansy", "Rook",  "Juniper", "Flint",
                                 "Maribel", "Thorn",   "Sable", "Orrin", "Wren",    "Magnus"};

int giveHero(World& world, Account& account, int mid, int star, int level) {
    // The level travels as the reward's amount, so the last two arguments change places.
    return world.give(account, {Kind::kHero, mid, level, star});
}

int giveSoldier(World& world, Account& account, int mid, int star, int level) {
    return world.give(account, {Kind::kSoldier, mid, level, star});
}

/// A hero and four soldiers of different kinds, starting at that place in `kSoldierKinds`.
Team giveTeam(World& world, Account& account, int heroMid, size_t firstKind, int star, int level) {
    Team team{.heroId = giveHero(world, account, heroMid, star, level)};
    for (int& id : team.soldierIds) {
        // Wraps round the list: starting at 6 gives the kinds 7, 10, 2 and 3. Four in a row are
        // always different, as the list has eight.
        id = giveSoldier(world, account, kSoldierKinds[firstKind++ % kSoldierKinds.size()], star, level);
    }
    return team;
}

void giveEveryItem(World& world, Account& account, int amount) {
    // Relies on item ids running from 1 to the number of rows without gaps. Amounts are set, not
    // added.
    for (int id = 1; id <= std::ssize(world.tables["items"]); ++id) account.items[id] = amount;
}

Account& createSeasoned(World& world, const std::string& name, const std::string& nickname, int level) {
    Account& account = world.createAccount(name);
    account.nickname = nickname;
    account.level = level;
    account.energy = world.levelRow(account).integer("fullenergy");
    account.guideRecord = kAllGuidesDone;
    return account;
}

Account& createVeteran(World& world) {
    Account& veteran = createSeasoned(world, "veteran", "Aldric", kVeteranLevel);
    veteran.exp = world.levelRow(veteran).integer("fullexp") / 3;
    veteran.energy -= 10;
    veteran.vip = 6;
    // Without a row for this level the recharged sum stays 0.
    if (const Row* vip = world.tables["vip"].find({{"viplevel", veteran.vip}})) {
        veteran.recharged = vip->integer("need_recharged");
    }
    veteran.gold = 500000;
    veteran.diamonds = 9000;
    veteran.honor = 3000;
    veteran.wood = veteran.stone = 20000;

    // Team 1 is the one that a new account has selected.
    veteran.teams[0] = giveTeam(world, veteran, 1, 0, 3, 20);
    // The returned team is dropped on purpose: the units stay in the account without a place.
    // Their soldiers are the four kinds that the first team lacks.
    giveTeam(world, veteran, 9, 4, 2, 12);
    for (const int mid : {2, 3, 5}) giveHero(world, veteran, mid, 2, 8);
    // Stars go 1, 1, 2, 2, and for the soldiers below on to 3, 3, so each star comes in pairs.
    for (int i = 0; i < 4; ++i) giveHero(world, veteran, kFodderHero, 1 + i / 2, 1);
    for (int i = 0; i < 6; ++i) giveSoldier(world, veteran, kFodderSoldier, 1 + i / 2, 1);

    for (const int mid : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 21}) world.give(veteran, {Kind::kGear, mid});
    for (const int mid : {15, 16, 22}) veteran.fragments[mid] = 12;
    giveEveryItem(world, veteran, 30);
    for (const Row& row : world.tables["consumable"]) veteran.consumables[row.integer("mid")] = 5;
    // Every other soul is ready to merge.
    bool enough = true;
    for (const Row& row : world.tables["soul"]) {
        // A soul that needs 30 gets all 30, and the next one of that size only 10.
        veteran.souls[row.integer("mid")] = row.integer("synthamount") / (enough ? 1 : 3);
        enough = !enough;
    }
    return veteran;
}

// Everything grows with the index, which must be below the number of names. The first rival is
// level 8 with units of star 1 and level 4; the twelfth is level 30 with units of star 4 and level
// 26.
Account& createRival(World& world, size_t index) {
    const int strength = static_cast<int>(index);
    Account& rival = createSeasoned(world, kRivalNames[index], kRivalNames[index], 8 + 2 * strength);
    rival.teams[0] =
        giveTeam(world, rival, kHeroKinds[index % kHeroKinds.size()], index, 1 + strength / 3, 4 + 2 * strength);
    rival.power = 400 + 260 * strength;
    rival.gold = 8000 + 3000 * strength;
    rival.wood = rival.stone = 1000 + 400 * strength;
    rival.honor = 100 * strength;
    return rival;
}

}  // namespace

void createCharacter(World& world, Account& account, const std::string& nickname) {
    // Amounts are assigned, not added, so this is meant for an account that has no character yet;
    // a second call would reset the currencies and give the units again.
    account.nickname = nickname;
    account.energy = world.levelRow(account).integer("fullenergy");
    account.gold = 20000;
    account.diamonds = 300;
    account.wood = account.stone = 500;
    account.teams[0] = giveTeam(world, account, 1, 0, 1, 1);

    // The tutorial's two summons are only a show, so what they bring is there from the start.
    giveHero(world, account, 9, 2, 1);
    giveSoldier(world, account, 1, 3, 1);
    giveSoldier(world, account, kFodderSoldier, 1, 1);
    world.give(account, {Kind::kGear, 1});
    giveEveryItem(world, account, 5);
}

void seedWorld(World& world) {
    Account& veteran = createVeteran(world);
    std::vector<Account*> rivals;
    // The pointers, and the veteran's reference, are held while more accounts are created, so
    // accounts must stay where they are in memory.
    for (size_t i = 0; i < kRivalNames.size(); ++i) rivals.push_back(&createRival(world, i));
    // Seeders come last because they receive the finished accounts. They may count on the rivals
    // being in order from weakest to strongest.
    for (const Features::Seeder seed : features().seeders) seed(world, veteran, rivals);
}

}  // namespace devserver
