#include <gtest/gtest.h>

#include "features/honor/HonorExchangeItem.h"
#include "features/tasks/TaskRules.h"

namespace {

using task_rules::attendanceDayToTap;
using task_rules::attendanceRows;
using task_rules::bracketedRewards;
using task_rules::missionDisplayOrder;

TEST(TaskRulesTest, ChestRewardsAreTheGroupsThatSomethingFollows) {
    using Groups = std::vector<std::string>;
    EXPECT_EQ(bracketedRewards("([5,0,100],[4,0,500])"), (Groups{"5,0,100", "4,0,500"}));
    // Without its parentheses the list loses its last group, as the tables have always been read.
    EXPECT_EQ(bracketedRewards("[5,0,100],[4,0,500]"), (Groups{"5,0,100"}));
    EXPECT_EQ(bracketedRewards("([0,4,1,3])"), (Groups{"0,4,1,3"}));
    EXPECT_TRUE(bracketedRewards("").empty());
    EXPECT_TRUE(bracketedRewards("(4,0,500)").empty());
}

TEST(TaskRulesTest, OnlyTheNextDayOrTodaysCellCanBeTapped) {
    struct Case {
        bool todayDone;
        int signedDays;
        int expected;
    };
    for (const Case& c : {Case{false, 3, 3}, Case{true, 3, 2}, Case{false, 0, 0}, Case{true, 0, -1},
                          Case{false, 30, -1}, Case{true, 30, 29}}) {
        EXPECT_EQ(attendanceDayToTap(c.todayDone, c.signedDays, 30), c.expected) << c.todayDone << " " << c.signedDays;
    }
}

// A month's last days lie on a short row, which must still be shown.
TEST(TaskRulesTest, TheCalendarHasARowForEveryFiveDaysOrPart) {
    EXPECT_EQ(attendanceRows(30), 6);
    EXPECT_EQ(attendanceRows(31), 7);
    EXPECT_EQ(attendanceRows(28), 6);
    EXPECT_EQ(attendanceRows(0), 0);
}

TEST(TaskRulesTest, AccomplishedMissionsComeFirstAndEachGroupByOrder) {
    // Received first, second, third with orders 2, 2 and 1: the exchange sort leaves third, second, first.
    EXPECT_EQ(missionDisplayOrder({{2, false}, {2, false}, {1, false}}), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(missionDisplayOrder({{1, false}, {5, true}, {3, false}, {2, true}}), (std::vector<int>{3, 1, 0, 2}));
    EXPECT_TRUE(missionDisplayOrder({}).empty());
}

TEST(TaskRulesTest, ATotalLimitHoldsOverTheDailyOne) {
    EXPECT_EQ(HonorExchangeItem::remaining(5, 3, 1, 3), 0);
    EXPECT_EQ(HonorExchangeItem::remaining(2, 0, 2, 7), 0);
    EXPECT_EQ(HonorExchangeItem::remaining(2, 0, 1, 9), 1);
    EXPECT_EQ(HonorExchangeItem::remaining(0, 4, 0, 1), 3);
}

}  // namespace
