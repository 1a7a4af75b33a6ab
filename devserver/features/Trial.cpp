// The trial tower: progress, the instant trial, resets and the ranking.

#include "devserver/features/Trial.h"

#include "devserver/features/Battle.h"

namespace devserver {
namespace {

// Resets are counted among the account's deeds under this name. Counting and reading must share
// it, or the daily limit would not take hold.
constexpr auto kResetDeed = "resetTrial";
constexpr int kResetsPerDay = 2;
constexpr int kInstantSecondsPerFloor = 30;

int resetsLeft(const Account& player) {
    return kResetsPerDay - player.today(kResetDeed);
}

// Pays each skipped floor as a victory of its own, from the next floor up to the best. With floor
// 3 and best 5 it pays 3, 4 and 5 and leaves the climb at 6.
void finishInstantTrial(World& world, Account& player, Trial& climb) {
    climb.instantUntil = 0;
    for (; climb.floor <= climb.best; ++climb.floor) {
        const battle::Stage floor{battle::kTrial, 1, climb.floor};
        battle::payVictory(world, player, floor, 0, battle::rollDrops(world, player, floor));
    }
}

/// The climb as it stands now, which includes an instant trial whose time is up.
Trial& currentClimb(World& world, Account& player) {
    Trial& climb = player.state<Trial>();
    // No timer ends an instant trial. The first call at or after its end time pays it out, so the
    // floor is only up to date once this has run.
    if (climb.instantUntil != 0 && climb.instantUntil <= world.now) finishInstantTrial(world, player, climb);
    return climb;
}

Trial& idleClimb(World& world, Account& player) {
    // Settling first means that a trial whose time is up does not block the player; only one still
    // running is refused.
    Trial& climb = currentClimb(world, player);
    require(climb.instantUntil == 0, code::kInstantTrialRunning);
    return climb;
}

Response trialProgress(Request& request) {
    const Trial& climb = currentClimb(request.world, request.player());
    // Without an instant trial the end time is 0 and the difference is negative, hence the lower
    // bound.
    const int64_t secondsLeft = std::max<int64_t>(climb.instantUntil - request.world.now, 0);
    return Response(climb.floor, climb.best, secondsLeft, resetsLeft(request.player()));
}

Response instantTrial(Request& request) {
    Trial& climb = idleClimb(request.world, request.player());
    require(request.integer(0) == climb.floor, code::kWrongTrialFloor);
    // After a full climb the floor is best + 1, which leaves nothing to skip until a reset.
    require(climb.floor <= climb.best, code::kNothingToSkip);
    // Both ends count: floor 3 to best 5 is three floors, so 90 seconds.
    const int seconds = (climb.best - climb.floor + 1) * kInstantSecondsPerFloor;
    climb.instantUntil = request.world.now + seconds;
    return Response(seconds);
}

Response resetTrial(Request& request) {
    Account& player = request.player();
    Trial& climb = idleClimb(request.world, player);
    require(resetsLeft(player) > 0, code::kNoResetsLeft);
    // Checked before the deed is counted, so asking at floor 1 costs no reset.
    require(climb.floor > 1, code::kNothingToReset);
    player.count(kResetDeed);
    // The best floor stays, which is what makes an instant trial possible after a reset.
    climb.floor = 1;
    return Response(climb.floor, climb.best, resetsLeft(player));
}

Response trialRank(Request& request) {
    return Response().addList(trial::ranking(request.world), [](Account* player) {
        const Trial& climb = player->state<Trial>();
        // Everyone ranked needs an owned hero in the current team, since `hero` throws for an id
        // that is not owned.
        const Unit& hero = player->hero(player->currentTeam().heroId);
        return record(player->uid, player->nickname, player->level, climb.best, climb.bestAt, hero.mid, hero.level,
                      hero.star);
    });
}

void admit(World& world, Account& player, const battle::Stage& stage) {
    require(idleClimb(world, player).floor == stage.number, code::kWrongTrialFloor);
}

void settle(World& world, Account& player, const battle::Stage& stage, bool won) {
    if (!won) return;
    Trial& climb = player.state<Trial>();
    // Clearing an old floor again leaves the time alone, so the player keeps the place among
    // equals.
    if (stage.number > climb.best) {
        climb.best = stage.number;
        climb.bestAt = world.now;
    }
    climb.floor = stage.number + 1;
}

void seedClimbs(World& world, Account& veteran, const std::vector<Account*>& rivals) {
    veteran.state<Trial>() = {.floor = 3, .best = 5, .bestAt = world.now};
    int strength = 0;
    for (Account* rival : rivals) {
        // Twelve rivals get 0, 0, 1, 2, 3, 3 and so on up to 8. The first two have cleared
        // nothing, so the ranking leaves them out.
        const int best = strength++ * 3 / 4;
        // `strength` has already gone up here, so of two rivals with the same best the later one
        // reached it earlier and ranks higher.
        rival->state<Trial>() = {.floor = best + 1, .best = best, .bestAt = world.now - strength};
    }
}

const Feature kFeature([](Features& f) {
    f.command("trialprogress", trialProgress);
    f.command("instanttrial", instantTrial);
    f.command("resettrial", resetTrial);
    f.command("trialrank", trialRank);
    battle::setRules(battle::kTrial, {admit, settle});
    f.seed(seedClimbs);
});

}  // namespace

std::vector<Account*> trial::ranking(World& world) {
    std::vector<Account*> climbers = world.players();
    std::erase_if(climbers, [](Account* player) { return player->state<Trial>().best == 0; });
    std::ranges::stable_sort(climbers, {}, [](Account* player) {
        const Trial& climb = player->state<Trial>();
        // Negating the floor sorts the highest first, while among equals the earlier time still
        // wins.
        return std::pair(-climb.best, climb.bestAt);
    });
    return climbers;
}

}  // namespace devserver
