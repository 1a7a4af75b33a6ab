/*
 * Checks how energy comes back over time, when the reply that loads the account is accepted, and
 * how the guide's checkpoints move. The first two work on their input alone; the last goes through
 * the guide's globals, where each step builds on the one before.
 */
#include <gtest/gtest.h>

#include "app/home/EnergyRecovery.h"
#include "core/Reply.h"
#include "model/replies/LoadUserReply.h"
#include "tutorial/GuideManager.h"

namespace {

TEST(EnergyRecovery, CreditsWholeIntervalsUpToTheCap) {
    struct Case {
        int energy;
        int64_t now;
        // Energy, time of the last credited point, seconds until the next. At 1700, 700 s have
        // passed: two points are credited, the time moves to 1600 and 200 s remain. Energy above
        // the cap, or a clock behind the last credit, leaves energy and time as they were, with no
        // wait.
        EnergyRecovery expected;
    };
    // Energy last came back at time 1000; the cap is 20 and a point takes 300 s.
    for (const Case& c : std::initializer_list<Case>{
             {10, 1100, {10, 1000, 200}},
             {10, 1300, {11, 1300, 0}},
             {10, 1700, {12, 1600, 200}},
             {19, 1950, {20, 1900, 0}},
             {25, 9000, {25, 1000, 0}},
             {10, 400, {10, 1000, 0}},
         }) {
        EXPECT_EQ((EnergyRecovery{c.energy, 1000}.at(c.now, 20, 300)), c.expected) << c.energy << " at " << c.now;
    }
}

TEST(LoadUserReply, MustReachPastItsStageRecords) {
    const std::string fixed = "0;7;Ada;1;0;0;0;0;0;0;0;0;1;2,3,4,5;1;0;1;0;0;0;0;0;0;0;0;851;0";
    const auto code = [&](const std::string& tail) { return LoadUserReply::read(Reply::parse(fixed + tail)).code; };
    // The tail holds any stage records and then three more fields. The third case below ends after
    // the first of those three and is refused.
    EXPECT_EQ(code(";0;1;0"), Reply::kSuccess);
    EXPECT_EQ(code(";1,1,0,0,3;1,2,0,0,3;0;1;0"), Reply::kSuccess);
    EXPECT_EQ(code(";1,1,0,0,3;1,2,0,0,3;0"), Reply::kNetworkFailure);
    EXPECT_EQ(code(""), Reply::kNetworkFailure);
}

TEST(GuideManager, CheckpointsOnlyAdvanceAndLeaveTheFlagsAlone) {
    GuideManager* guide = GuideManager::getInstance();
    guide::record = guide::kFriendsGuideDone | 851;
    EXPECT_TRUE(guide->checkStageRecorded(1, 6, 3));
    EXPECT_FALSE(guide->checkStageRecorded(2, 1, 1));

    guide->recordStage(2, 1, 1);
    guide->recordStage(1, 2, 1);
    // 1609 is the checkpoint 2, 1, 1: recording the earlier 1, 2, 1 after it did not pull the
    // record back.
    EXPECT_EQ(guide::record, guide::kFriendsGuideDone | 1609);
    EXPECT_EQ(guide->getStageRecord().chapter, 2);

    // The tutorial keeps a record of its own.
    guide::guiding = true;
    guide::phase = guide::phaseNumbered(9);
    // Refused although the main record is already past this checkpoint, so the answer comes from
    // the tutorial's record.
    EXPECT_FALSE(guide->checkStageRecorded(1, 2, 1));
    guide->recordStage(3, 1, 1);
    EXPECT_TRUE(guide->checkStageRecorded(1, 2, 1));
    EXPECT_EQ(guide::record, guide::kFriendsGuideDone | 1609);
    guide->exit();
}

}  // namespace
