#include "campaign/DungeonContent.h"
#include "model/progress/StageRecordManager.h"
#include "tests/model/ModelTest.h"

namespace {

using BattleStartTest = ModelTest;

// The confirm step can be left while the answer travels, and another stage chosen: the answer is the asked stage's.
TEST_F(BattleStartTest, AnAnswerCountsForTheStageThatWasAskedForNotTheOneOnShow) {
    RefPtr<DungeonContent> screen = stage(DungeonContent::create());
    screen->dungeonType = kDungeonElite;
    screen->chapter = 1;
    screen->stage = 2;
    screen->startBattle();
    screen->stage = 3;

    StageRecordManager* records = StageRecordManager::getInstance();
    EXPECT_EQ(answer("battlestart;52"), "battlestart;2;1;2;0");
    EXPECT_EQ(records->getStageClearTimes(kDungeonElite, 1, 2), 2) << "the day's clears are used up";
    EXPECT_EQ(records->getStageClearTimes(kDungeonElite, 1, 3), 0);
    EXPECT_TRUE(sentNothing()) << "the team on show is the current one";
}

}  // namespace
