// Opening a campaign battle, reporting its end, and the revive in the trial tower.

#include "devserver/features/Battle.h"

#include <algorithm>
#include <sstream>

namespace devserver::battle {
namespace {

// Opens a battle, keeps it with its rolled drops in the player's state, and pays those same drops
// when a victory is reported. The start runs the dungeon's own check and, for campaign stages,
// admit, and only then replaces the battle that was open before. The first report of an end
// settles and pays, while later ones repeat the stored outcome. Sweeps go through the same admit,
// rollDrops and payVictory without an open battle. Dungeons outside the campaign bring their
// checks through setRules.
constexpr int kMostStars = 3;
// Counted for each elite stage by itself. kEliteAttempts in Campaign.cpp has to match, since a
// higher number there would make a reset impossible.
constexpr int kEliteClearsPerDay = 2;
constexpr int kReviveConsumable = 6;

/// The battle that was started last. Its end names no battle, and may be reported more than once.
struct OpenBattle {
    static constexpr auto kKey = "battle";
    // A type of 0 means that no battle has been started, and endBattle refuses it.
    Stage stage;
    std::vector<Reward> drops;
    bool ended = false;

    // Kept from the first report, so that a repeated one gives the same answer without a second
    // roll.
    bool merchant = false;
};
STORED(OpenBattle, stage, drops, ended, merchant)

std::map<int, Rules>& rulesByType() {
    // Built on first use, so setRules works whichever source file is initialized first.
    static std::map<int, Rules> rules;
    return rules;
}

bool isCampaign(const Stage& stage) {
    return stage.type <= kSpecial;
}

const Table& stageTable(World& world, int type) {
    // The names stand in the order of Dungeon, as the type less kNormal is the index: kTrial is 4
    // and picks entry 3.
    constexpr std::array kNames{"dungeon_normal", "dungeon_elite", "dungeon_special", "dungeon_trial",
                                "dungeon_diamond"};
    require(type >= kNormal && type <= kDiamond, code::kMalformed);
    return world.tables[kNames.at(type - kNormal)];
}

// Null for dungeons without a running progress, whose stages admit then never treats as locked.
Progress* progressOf(Account& account, int type) {
    return type == kNormal ? &account.normal : type == kElite ? &account.elite : nullptr;
}

/// A stage is open once the one before it in its table has been cleared.
bool isReached(World& world, const Progress& cleared, const Stage& stage) {
    const Progress wanted{stage.chapter, stage.number};
    // Looks for a stage strictly between the furthest cleared one and the wanted one. With 1-3
    // cleared, 1-4 is open, but 1-5 is locked because 1-4 lies between. A stage at or before the
    // cleared one always passes, so replays are allowed.
    return std::ranges::none_of(stageTable(world, stage.type), [&](const Row& row) {
        const Progress other{row.integer("chapter"), row.integer("stage")};
        return other.chapter > 0 && cleared < other && other < wanted;
    });
}

// Both rosters need a free place, whichever kind of unit might drop.
bool hasAltarSpace(World& world, const Account& account) {
    return std::ssize(account.heroes) < world.capacity(account, Kind::kHero) &&
           std::ssize(account.soldiers) < world.capacity(account, Kind::kSoldier);
}

const char* clearDeed(int type) {
    constexpr std::array kDeeds{deed::kClearStage, deed::kClearElite, deed::kClearSpecial, deed::kClearTrial,
                                deed::kClearDiamond};
    return kDeeds.at(type - kNormal);
}

// Keeps the best stars and the furthest progress, so a worse replay or an earlier stage takes
// nothing away.
void recordClear(Account& account, const Stage& stage, int stars) {
    StageResult& result = account.stage(stage.type, stage.chapter, stage.number);
    result.stars = std::max(result.stars, stars);
    ++result.clearsToday;
    if (Progress* progress = progressOf(account, stage.type)) {
        *progress = std::max(*progress, Progress{stage.chapter, stage.number});
    }
}

void addAccountFields(Response& response, const Account& account, const std::vector<Reward>& drops) {
    // The drops must already be paid here. With 500 gold after a victory that dropped 30, the
    // answer says 470 and the game adds the 30 itself.
    int gold = account.gold;
    for (const Reward& drop : drops) {
        if (drop.kind == Kind::kGold) gold -= drop.amount;
    }
    response.add(account.uid, account.level, account.exp, account.energy, gold, account.diamonds,
                 account.energyRecoveredAt, account.normal.chapter, account.normal.stage, account.elite.chapter,
                 account.elite.stage, 0);
}

bool meetsMerchant(World& world, Account& account, bool won) {
    return won && rollMerchant && rollMerchant(world, account);
}

Response startBattle(Request& request) {
    World& world = request.world;
    Account& account = request.player();
    const Stage stage{request.integer(0), request.integer(1), request.integer(2)};
    // An unknown type gets an empty entry whose null admit is skipped; rollDrops then refuses it
    // through stageTable.
    if (const auto admitToDungeon = rulesByType()[stage.type].admit) admitToDungeon(world, account, stage);
    if (isCampaign(stage)) admit(world, account, stage);

    OpenBattle& open = account.state<OpenBattle>();
    // Drops are rolled now because the game is told of them before the fight, and the end must pay
    // the same ones. Leaving out ended and merchant resets both to false.
    open = {stage, rollDrops(world, account, stage)};
    return Response().addList(open.drops);
}

Response endBattle(Request& request) {
    World& world = request.world;
    Account& account = request.player();
    OpenBattle& open = account.state<OpenBattle>();
    const bool won = request.integer(0) != 0;
    const int stars = std::clamp(request.integer(1), 0, kMostStars);
    require(open.stage.type != 0);

    if (!open.ended) {
        // Marks the battle before anything is paid, so that a repeated report skips this block.
        open.ended = true;
        if (const auto settle = rulesByType()[open.stage.type].settle) settle(world, account, open.stage, won);
        if (won) payVictory(world, account, open.stage, stars, open.drops);
        // A lost battle paid no drops, so addAccountFields must find none to subtract from the
        // gold.
        if (!won) open.drops.clear();
        open.merchant = isCampaign(open.stage) && meetsMerchant(world, account, won);
    }
    Response response;
    addAccountFields(response, account, open.drops);
    return response.add(open.merchant);
}

// A Phoenix Heart is spent before any diamonds are.
Response reviveInTrial(Request& request) {
    Account& account = request.player();
    const OpenBattle& open = account.state<OpenBattle>();
    require(open.stage.type == kTrial && open.stage.number == request.integer(1) && !open.ended,
            code::kWrongReviveFloor);

    const Reward heart{Kind::kConsumable, kReviveConsumable, 1};
    const Reward diamonds = Reward::diamonds(request.world.tables.setting("trial_revive_cost"));
    // The choice depends on the stock alone: with one heart left the diamonds stay untouched, and
    // with none the full diamond price is due.
    account.pay(account.stock(heart.kind, heart.id) > 0 ? heart : diamonds, code::kTooFewDiamondsToRevive);
    return Response(account.diamonds, account.stock(heart.kind, heart.id));
}

const Feature kFeature([](Features& f) {
    f.command("battlestart", startBattle);
    f.command("battleend", endBattle);
    f.command("trialrelive", reviveInTrial);
});

}  // namespace

void setRules(Dungeon type, Rules rules) {
    rulesByType()[type] = rules;
}

const Row& stageRow(World& world, const Stage& stage) {
    const Table& table = stageTable(world, stage.type);
    // Trial and diamond stages are found by number alone, so their chapter is ignored.
    return isCampaign(stage) ? table.get({{"chapter", stage.chapter}, {"stage", stage.number}})
                             : table.get({{"stage", stage.number}});
}

// Only checks and takes nothing; payVictory charges the energy later. A sweep passes its runs as
// times, so energy and daily limit must cover all of them at once. An elite stage cleared once
// today refuses two more runs, as 1 + 2 is over 2.
void admit(World& world, Account& account, const Stage& stage, int times) {
    const Row& row = stageRow(world, stage);
    const Progress* cleared = progressOf(account, stage.type);
    require(!cleared || isReached(world, *cleared, stage), code::kStageLocked);
    require(account.level >= row.integer("level"), code::kLevelTooLow);
    require(account.energy >= row.integer("energy") * times, code::kCannotAfford);
    require(hasAltarSpace(world, account), code::kRosterFull);
    if (stage.type == kNormal) return;

    const int limit = stage.type == kElite ? kEliteClearsPerDay : row.integer("timesperday");
    require(account.stage(stage.type, stage.chapter, stage.number).clearsToday + times <= limit, code::kLimitReached);
}

std::vector<Reward> rollDrops(World& world, Account& account, const Stage& stage) {
    const Row& row = stageRow(world, stage);
    // The game shows no result after a diamond stage, and so would never hear of a drop.
    if (stage.type == kDiamond) return {};

    // A first clear drops everything.
    const bool certain =
        progressOf(account, stage.type) && account.stage(stage.type, stage.chapter, stage.number).stars == 0;
    // One percentage for each reward, in the same order and with a single character between them.
    std::istringstream chances(row.text("chances"));
    std::vector<Reward> drops;
    for (Reward reward : Reward::parseList(row.text("rewardArray"))) {
        // Stays at 100 when the list has run out, so a reward without a chance of its own is
        // certain. The chance is read even on a first clear.
        int percent = 100;
        (chances >> percent).ignore();
        if (!certain && !world.chance(percent)) continue;
        // The game counts a drop as one, unless it is money or a unit, whose amount is its level.
        const bool hasAmount = reward.kind == Kind::kGold || reward.kind == Kind::kDiamond ||
                               reward.kind == Kind::kHero || reward.kind == Kind::kSoldier;
        if (!hasAmount) reward.amount = 1;
        drops.push_back(reward);
    }
    return drops;
}

void payVictory(World& world, Account& account, const Stage& stage, int stars, const std::vector<Reward>& drops) {
    // Counted before the early return, so diamond victories reach the deeds too, although their
    // pay comes from settle.
    account.count(clearDeed(stage.type));
    if (stage.type == kDiamond) return;

    const Row& row = stageRow(world, stage);
    // Energy was checked at the start and may have fallen since. Taking no more than is left keeps
    // a won battle from being refused.
    world.payEnergy(account, std::min(row.integer("energy"), account.energy));
    account.gold += row.integer("gold");
    world.addExp(account, row.integer("exp"));
    for (const Reward& drop : drops) world.give(account, drop);
    if (isCampaign(stage)) recordClear(account, stage, stars);
}

// Call it once and after the payments, as each call rolls for the merchant anew.
void addTotals(Response& response, World& world, Account& account, const std::vector<Reward>& drops, bool won) {
    addAccountFields(response, account, drops);
    response.add(meetsMerchant(world, account, won));
}

}  // namespace devserver::battle
