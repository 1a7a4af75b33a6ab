/*
 * Answers which stages are open, how well they were played and whether they can be swept. The
 * functions keep no state: each call reads the stage tables and the player's progress afresh, so
 * results follow progress at once. The last cleared stage is the base from which both the furthest
 * open stage and the card range of a chapter are derived.
 */
#include "campaign/StageRules.h"

#include <algorithm>

#include "core/Configs.h"
#include "model/Player.h"
#include "model/bag/ItemManager.h"
#include "model/progress/StageRecordManager.h"

namespace stages {
namespace {

/// The "hasboss" column is inverted.
constexpr int kNoBoss = 1;

StagePlace lastCleared(int type) {
    const Player* player = Player::getInstance();
    // A player without progress has chapter 0, which is raised to 1 so that the first chapter
    // counts as the current one.
    if (type == kDungeonNormal) return {std::max(player->getNormalChapter(), 1), player->getNormalStage()};
    return {std::max(player->getEliteChapter(), 1), player->getEliteStage()};
}

/// Elite chapters follow the normal ones: the next opens once the normal campaign has all but left this one.
bool normalAllowsEliteAfter(int chapter) {
    if (Player::getInstance()->getNormalChapter() > chapter) return true;
    // Asking for the normal type cannot lead back here, because furthestOpen() skips this check
    // for it.
    const StagePlace normal = furthestOpen(kDungeonNormal);
    return normal.stage >= countIn(kDungeonNormal, normal.chapter);
}

OpenRange openUpTo(int stage) {
    // A stage of 3 gives 2 passed, 3 open and 3 cards, so the open stage is the last card.
    return {stage - 1, stage, stage};
}

}  // namespace

Dictionary* row(StageId id) {
    Dictionary* found = configs()->getStage(id.type, id.chapter, id.stage);
    return found ? found : Dictionary::create();
}

int countIn(int type, int chapter) {
    const Array* chapters = configs()->getStages(type);
    const Array* rows = chapters ? chapters->at<Array>(chapter) : nullptr;
    return rows ? rows->count() : 0;
}

int lastChapter(int type) {
    const Array* chapters = configs()->getStages(type);
    // Chapter numbers index the array directly, so slot 0 is counted too: 13 entries mean that the
    // last chapter is 12.
    return chapters ? chapters->count() - 1 : 0;
}

bool hasBoss(StageId id) {
    return row(id)->integer("hasboss") != kNoBoss;
}

StagePlace furthestOpen(int type) {
    const StagePlace cleared = lastCleared(type);
    const bool movesOn = cleared.stage >= countIn(type, cleared.chapter) && cleared.chapter < lastChapter(type) &&
                         (type == kDungeonNormal || normalAllowsEliteAfter(cleared.chapter));
    // In a chapter of 10 stages, 4 cleared gives stage 5, and 10 cleared gives stage 1 of the next
    // chapter. If moving on is not allowed, the result is stage 11, which has no row in the table.
    return movesOn ? StagePlace{cleared.chapter + 1, 1} : StagePlace{cleared.chapter, cleared.stage + 1};
}

OpenRange openRange(int type, int chapter) {
    const int count = countIn(type, chapter);
    const StagePlace cleared = lastCleared(type);
    // The special type must be caught first, since lastCleared() reads elite progress for every
    // type but normal.
    if (type == kDungeonSpecial || chapter < cleared.chapter) return {count, count, count};
    // Of 10 stages with 4 cleared, this gives 4 passed, 5 open and 5 cards. With all 10 cleared
    // the open stage is 11, but the cards stop at 10.
    if (chapter == cleared.chapter) return {cleared.stage, cleared.stage + 1, std::min(cleared.stage + 1, count)};
    if (chapter == cleared.chapter + 1 && cleared.stage >= countIn(type, cleared.chapter)) return openUpTo(1);
    // A chapter still out of reach lists all its cards with none open.
    return {0, 0, count};
}

std::optional<OpenRange> tutorialRange(guide::Phase phase, int step) {
    // While a campaign lesson runs, the list shows the stages it has reached: the next stage opens once the lesson's
    // step has passed the one named here.
    switch (phase) {
        case guide::Phase::kFirstStage: return openUpTo(step >= guide::campaign::kBackFromBattle ? 2 : 1);
        case guide::Phase::kSecondStage: return openUpTo(step >= guide::secondStage::kSkillReady ? 3 : 2);
        case guide::Phase::kThirdStage:
            if (step < guide::thirdStage::kBossSkillHalf) return openUpTo(3);
            // From this step on the tutorial sets no range of its own.
            return std::nullopt;
        case guide::Phase::kSoldierTeam: return openUpTo(4);
        default: return std::nullopt;
    }
}

int bestStars(StageId id) {
    return StageRecordManager::getInstance()->getStageStar(id.type, id.chapter, id.stage);
}

int chapterStars(int type, int chapter) {
    int total = 0;
    for (int stage = countIn(type, chapter); stage > 0; --stage) total += bestStars({type, chapter, stage});
    return total;
}

int dailyLimit(StageId id) {
    return id.type == kDungeonSpecial ? row(id)->integer("timesperday") : kEliteClearsPerDay;
}

int attemptsLeft(StageId id) {
    return dailyLimit(id) - StageRecordManager::getInstance()->getStageClearTimes(id.type, id.chapter, id.stage);
}

namespace {

int vipValue(const char* function) {
    const ConfigRow* vip = configs()->getVipConfig(Player::getInstance()->getVIP());
    // A VIP level without a row counts as 0, which turns both functions off.
    return vip ? vip->integer(function) : 0;
}

}  // namespace

bool vipSweepsWithoutCards() {
    return vipValue(kVipSweepsForDiamonds) != 0;
}

bool vipResetsElite() {
    return vipValue(kVipResetsElite) >= 1;
}

const char* sweepRefusal(StageId id) {
    // The order decides which reason is given when several apply. The furthest open stage is
    // refused whatever its stars.
    if (id.place() == furthestOpen(id.type) || bestStars(id) < kFullStars) return "tip_sweep_must_reach_3star";
    if (id.type == kDungeonElite && attemptsLeft(id) < 1) return "tip_elite_times_left_not_enough";
    if (ItemManager::getInstance()->getConsumableCount(kSweepCard) < 1 && !vipSweepsWithoutCards()) {
        return "text_no_instant_card_and_function_locked";
    }
    return nullptr;
}

int affordableRuns(int energy, int energyPerRun, int most) {
    // 50 energy at 12 a run pays for 4 runs. A cost of 0 would divide by zero, so it yields
    // `most`.
    return energyPerRun > 0 ? std::min(most, energy / energyPerRun) : most;
}

}  // namespace stages
