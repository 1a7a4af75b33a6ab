#pragma once

#include <compare>
#include <optional>

#include "core/EngineTypes.h"
#include "core/GameTypes.h"
#include "tutorial/Guide.h"

/// A stage within its dungeon type. Places compare in the order in which they are played.
struct StagePlace {
    int chapter = 0;
    int stage = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted <=>
    auto operator<=>(const StagePlace&) const = default;
};

struct StageId {
    /// A DUNGEON_TYPE.
    int type = kDungeonNormal;
    int chapter = 0;
    int stage = 0;

    StagePlace place() const { return {chapter, stage}; }
};

/// Which cards the stage list of a chapter has: stages 1 to `cards`, open up to `openStage`.
struct OpenRange {
    int passedStage = 0;
    int openStage = 0;
    int cards = 0;

    bool operator==(const OpenRange&) const = default;
};

/// The campaign's rules, from the stage tables and the player's progress.
namespace stages {

inline constexpr int kFullStars = 3;
inline constexpr int kEliteClearsPerDay = 2;
/// The consumable that pays for a sweep.
inline constexpr int kSweepCard = 10;

/// Never null: a stage that is not in the table has an empty row.
Dictionary* row(StageId id);
/// 0 for a chapter that is not in the table.
int countIn(int type, int chapter);
int lastChapter(int type);
bool hasBoss(StageId id);

/// The stage after the last one cleared.
StagePlace furthestOpen(int type);
OpenRange openRange(int type, int chapter);
/// The cards that a tutorial phase shows at one of its steps, whatever the progress; none for most phases.
std::optional<OpenRange> tutorialRange(guide::Phase phase, int step);

int bestStars(StageId id);
int chapterStars(int type, int chapter);
/// These two mean nothing for normal stages, which have no limit.
int dailyLimit(StageId id);
int attemptsLeft(StageId id);

inline constexpr char kVipSweepsForDiamonds[] = "unlockfunc1";
inline constexpr char kVipResetsElite[] = "unlockfunc2";
/// Whether the player's VIP level sweeps without sweep cards: any value but 0.
bool vipSweepsWithoutCards();
/// Whether the player's VIP level resets elite stages: 1 or more.
bool vipResetsElite();

/// The text key that says why the stage cannot be swept, or null when it can.
const char* sweepRefusal(StageId id);
/// How many runs, up to `most`, the energy pays for.
int affordableRuns(int energy, int energyPerRun, int most);

}  // namespace stages
