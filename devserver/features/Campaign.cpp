// Sweeps, elite resets, the energy purchase and the star chests.

#include <algorithm>

#include "devserver/features/Battle.h"

namespace devserver::battle {
namespace {

// Sells shortcuts around the campaign and hands out its star rewards. A sweep checks all its runs
// and takes the payment first, then rolls and pays each run just as a fought battle would. Elite
// resets and energy purchases take their price from how often they were made today. Star chests
// compare the stars summed over a chapter with the chest's row and remember claims as bits. The
// seed prepares a veteran account with progress and one claimed chest.
constexpr int kFullStars = 3;
constexpr int kMostRuns = 20;
// Must equal the daily elite limit that admit applies in Battle.cpp, or a reset could be bought
// too early or never.
constexpr int kEliteAttempts = 2;
constexpr int kSweepCard = 10;

struct StarChests {
    static constexpr auto kKey = "starChests";
    /// For "type_chapter", a bit for each chest that has been claimed.
    std::map<std::string, int> claimed;
};
STORED(StarChests, claimed)

int& claimedChests(Account& account, int type, int chapter) {
    // The entry is made with 0 on first use, so a chapter without claims needs no special case.
    return account.state<StarChests>().claimed[fmt::format("{}_{}", type, chapter)];
}

bool vipUnlocks(World& world, const Account& account, const char* function) {
    // A VIP level without a row unlocks nothing, instead of refusing the request.
    const Row* vip = world.tables["vip"].find({{"viplevel", account.vip}});
    return vip && vip->integer(function) > 0;
}

/// Cards first, and diamonds for the runs that are left.
void payForRuns(World& world, Account& account, int runs) {
    // With 5 runs and 2 cards, this pays 2 cards and then three times the price in diamonds. The
    // VIP level matters only when there is no card at all.
    const int cards = std::min(runs, account.stock(Kind::kConsumable, kSweepCard));
    require(cards > 0 || vipUnlocks(world, account, "unlockfunc1"), code::kVipTooLow);
    account.pay({Kind::kConsumable, kSweepCard, cards});
    account.pay(Reward::diamonds((runs - cards) * world.tables.setting("instant_battle_price")));
}

Response sweep(Request& request) {
    World& world = request.world;
    Account& account = request.player();
    const Stage stage{request.integer(0), request.integer(1), request.integer(2)};
    const int runs = request.integer(3);
    require((stage.type == kNormal || stage.type == kElite) && runs >= 1 && runs <= kMostRuns, code::kMalformed);
    // Full stars also mean that the first clear is over, so rollDrops goes by the chances in every
    // run.
    require(account.stage(stage.type, stage.chapter, stage.number).stars == kFullStars, code::kNotSweepable);
    // Comes before the payment, so a locked stage or a missing attempt costs neither cards nor
    // diamonds.
    admit(world, account, stage, runs);
    payForRuns(world, account, runs);

    // The game adds the cards among the drops by itself.
    Response response(runs, account.stock(Kind::kConsumable, kSweepCard));
    std::vector<Reward> allDrops;
    for (int run = 0; run < runs; ++run) {
        const std::vector<Reward> drops = rollDrops(world, account, stage);
        payVictory(world, account, stage, kFullStars, drops);
        allDrops.insert(allDrops.end(), drops.begin(), drops.end());
    }
    // Comes after the last run, so the totals hold every payment and the merchant is rolled once
    // for the whole sweep.
    addTotals(response, world, account, allDrops, true);
    return response.addList(allDrops);
}

Response resetEliteStage(Request& request) {
    World& world = request.world;
    Account& account = request.player();
    require(vipUnlocks(world, account, "unlockfunc2"), code::kVipTooLow);
    StageResult& result = account.stage(kElite, request.integer(0), request.integer(1));
    // Refused while attempts are left, since a reset sets the count to 0 and does not add to what
    // remains.
    require(result.clearsToday >= kEliteAttempts, code::kAttemptsRemain);

    // The price goes by the resets already made today, so it has to be looked up before the
    // counter rises.
    account.pay(Reward::diamonds(world.tables.price("reset_elite_price", result.resetsToday)));
    result.clearsToday = 0;
    ++result.resetsToday;
    return Response(result.chapter, result.stage, result.resetsToday, account.diamonds);
}

Response buyEnergy(Request& request) {
    World& world = request.world;
    Account& account = request.player();
    // Holds the purchases before this one. It serves as the limit check and the price step, and
    // the answer adds the new one: the first purchase asks for step 0 and answers 1.
    const int bought = account.today(deed::kBuyEnergy);
    require(bought < world.tables.setting("buy_energy_daily_limit"), code::kNoEnergyPurchasesLeft);

    account.pay(Reward::diamonds(world.tables.price("buy_energy_cost", bought)));
    account.energy = world.levelRow(account).integer("fullenergy");
    account.count(deed::kBuyEnergy);
    return Response(bought + 1);
}

// Answers with the bits themselves: 5 means that chests 1 and 3 are claimed.
Response loadChestStatus(Request& request) {
    return Response(claimedChests(request.player(), request.integer(0), request.integer(1)));
}

Response claimChest(Request& request) {
    Account& account = request.player();
    const int type = request.integer(0);
    const int chapter = request.integer(1);
    const int chest = request.integer(2);
    const Row& row =
        request.world.tables["star_reward"].get({{"stage_type", type}, {"chapter", chapter}, {"level", chest}});

    // Stars are added up over the chapter's stages of this type and are not spent, so the same
    // stars count for every chest.
    int stars = 0;
    for (const StageResult& result : account.stages) {
        if (result.type == type && result.chapter == chapter) stars += result.stars;
    }
    require(stars >= row.integer("star"), code::kNotEnough);
    int& claimed = claimedChests(account, type, chapter);
    // Chest 1 is bit 1, chest 2 is bit 2 and chest 3 is bit 4.
    const int bit = 1 << (chest - 1);
    require((claimed & bit) == 0);
    claimed |= bit;

    const std::vector<Reward> rewards = Reward::parseList(row.text("bonus"));
    for (const Reward& reward : rewards) request.world.give(account, reward);
    return Response(chest).addList(rewards);
}

/// Every stage up to that one, with full stars but for every fifth.
Progress clearUpTo(World& world, Account& account, Dungeon type, const char* table, Progress last) {
    for (const Row& row : world.tables[table]) {
        const Progress place{row.integer("chapter"), row.integer("stage")};
        if (place.chapter == 0 || place > last) continue;
        // Stage 5 of a chapter gets two stars and so cannot be swept, which leaves the veteran an
        // example of both cases.
        account.stage(type, place.chapter, place.stage).stars = place.stage % 5 == 0 ? kFullStars - 1 : kFullStars;
    }
    return last;
}

void seedCampaign(World& world, Account& veteran, const std::vector<Account*>& /*rivals*/) {
    veteran.normal = clearUpTo(world, veteran, kNormal, "dungeon_normal", {3, 2});
    veteran.elite = clearUpTo(world, veteran, kElite, "dungeon_elite", {2, 2});
    // The value is a set of bits, so 1 marks the first chest alone as claimed.
    claimedChests(veteran, kNormal, 1) = 1;
}

const Feature kFeature([](Features& f) {
    f.command("instantbattle", sweep);
    f.command("resetelitestage", resetEliteStage);
    f.command("buyenergy", buyEnergy);
    f.command("loadstarrewardstatus", loadChestStatus);
    f.command("getstarreward", claimChest);
    f.seed(seedCampaign);
});

}  // namespace
}  // namespace devserver::battle
