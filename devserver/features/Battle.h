#pragma once

#include "devserver/Feature.h"

/// What campaign battles share with sweeps, the trial tower and the diamond stages.
namespace devserver::battle {

enum Dungeon : int { kNormal = 1, kElite, kSpecial, kTrial, kDiamond };

struct Stage {
    int type = 0;
    int chapter = 0;
    int number = 0;
};
STORED(Stage, type, chapter, number)

/// How a kind of dungeon opens and ends its battles. Normal, elite and special dungeons have theirs built in.
struct Rules {
    /// Refuses a battle that may not start.
    void (*admit)(World&, Account&, const Stage&) = nullptr;
    /// Runs once for each battle that is reported, before a victory is paid.
    void (*settle)(World&, Account&, const Stage&, bool won) = nullptr;
};
/// Call it from a Feature.
void setRules(Dungeon type, Rules rules);

/// Decides after a victory whether the secret merchant comes; without it he never does.
inline bool (*rollMerchant)(World&, Account&) = nullptr;

/// Refuses when the tables have no such stage.
const Row& stageRow(World& world, const Stage& stage);
/// Checks the progress, level, energy, altar space and daily limit for fighting a normal, elite or special stage.
void admit(World& world, Account& account, const Stage& stage, int times = 1);
/// What one victory drops, out of the stage's "rewardArray".
std::vector<Reward> rollDrops(World& world, Account& account, const Stage& stage);
/// Books one victory: energy, gold, experience, drops, stars, progress and deeds.
void payVictory(World& world, Account& account, const Stage& stage, int stars, const std::vector<Reward>& drops);
/// Appends the thirteen fields that the result popup reads. The game adds the gold among the drops by itself.
void addTotals(Response& response, World& world, Account& account, const std::vector<Reward>& drops, bool won);

}  // namespace devserver::battle
