// The diamond stages: a few hunts a day for a wanted boss, whose bounties are paid together after the last.

#include "devserver/features/Battle.h"

namespace devserver {
namespace {

constexpr int kCooldownSeconds = 600;
constexpr int kRichestStage = 3;

/// One day's hunt.
struct Hunt {
    static constexpr auto kKey = "diamond";

    std::string day;
    int stage = 1;
    int challenges = 0;
    bool freeRefreshUsed = false;
    int bounty = 0;
    int64_t restUntil = 0;
};
STORED(Hunt, day, stage, challenges, freeRefreshUsed, bounty, restUntil)

int rule(World& world, const std::string& key) {
    for (const Row& row : world.tables["diamond_stage_conf"]) {
        if (row.fields().size() > 1 && row.fields()[0] == key) return std::stoi(row.fields()[1]);
    }
    throw Refusal{code::kNotAllowed};
}

/// A bounty that was not collected carries over to the next day.
Hunt& todaysHunt(Account& player) {
    Hunt& hunt = player.state<Hunt>();
    if (hunt.day != player.day) hunt = {.day = player.day, .bounty = hunt.bounty};
    return hunt;
}

bool isFinished(World& world, const Hunt& hunt) {
    return hunt.challenges >= rule(world, "challenge_times");
}

int64_t cooldown(const World& world, const Hunt& hunt) {
    return std::max<int64_t>(hunt.restUntil - world.now, 0);
}

Response describe(const World& world, const Hunt& hunt) {
    return Response(hunt.stage, hunt.challenges, hunt.freeRefreshUsed, hunt.bounty, cooldown(world, hunt));
}

Response loadRecord(Request& request) {
    return describe(request.world, todaysHunt(request.player()));
}

// A refresh ends the cool-down, if there is one, and always brings a richer boss.
Response refresh(Request& request) {
    World& world = request.world;
    Account& player = request.player();
    Hunt& hunt = todaysHunt(player);
    require(!isFinished(world, hunt) && hunt.stage < kRichestStage);
    if (std::exchange(hunt.freeRefreshUsed, true)) {
        player.pay(
            Reward::diamonds(rule(world, cooldown(world, hunt) > 0 ? "reset_diamond_num" : "fresh_diamond_num")));
    }
    hunt.restUntil = 0;
    hunt.stage = world.roll(hunt.stage + 1, kRichestStage);
    return describe(world, hunt).add(player.diamonds);
}

void admit(World& world, Account& player, const battle::Stage& stage) {
    const Hunt& hunt = todaysHunt(player);
    require(stage.number == hunt.stage && !isFinished(world, hunt) && cooldown(world, hunt) == 0);
}

// A challenge is used up whether it is won or lost.
void settle(World& world, Account& player, const battle::Stage& stage, bool won) {
    Hunt& hunt = todaysHunt(player);
    ++hunt.challenges;
    const bool last = isFinished(world, hunt);
    // The game counts the last boss's bounty whatever the outcome, and the books must agree.
    if (won || last) hunt.bounty += battle::stageRow(world, stage).integer("diamond_cost");
    if (last) player.diamonds += std::exchange(hunt.bounty, 0);
    hunt.restUntil = last ? 0 : world.now + kCooldownSeconds;
    hunt.stage = 1;
}

const Feature kFeature([](Features& f) {
    f.command("loaddiamondstagerecord", loadRecord);
    f.command("freshdiamondstage", refresh);
    battle::setRules(battle::kDiamond, {admit, settle});
});

}  // namespace
}  // namespace devserver
