/*
 * Checks the arena's arithmetic: the daily reward for a ranking, the texts of countdowns and the
 * index at which the ladder opens. Rewards are computed from a table row whose cells are text,
 * which a helper builds so that each test sets only the caps and the intervals.
 */
#include <gtest/gtest.h>

#include "engine/values/Dictionary.h"
#include "pvp/hub/ArenaRules.h"

namespace {

// The row covers ranks 11 to 20. The numbers go in as text, so a test can also give fractions.
Dictionary* rewardRow(const std::string& honorCap, const std::string& goldCap, const std::string& honorStep,
                      const std::string& goldStep) {
    Dictionary* row = Dictionary::create();
    row->setText("rankcap", "11");
    row->setText("rankfloor", "20");
    row->setText("honorcap", honorCap);
    row->setText("goldcap", goldCap);
    row->setText("honorinterval", honorStep);
    row->setText("goldinterval", goldStep);
    return row;
}

TEST(ArenaRulesTest, TheRewardFallsByOneIntervalForEachPlaceBelowTheRowsBest) {
    const struct {
        int ranking;
        int honor;
        int gold;
    } cases[] = {{11, 300, 5000}, {12, 288, 4900}, {20, 192, 4100}};
    // Rank 11 gets the caps themselves, and each place below takes off one interval. Rank 20 is
    // nine places down: 300 - 9 * 12 = 192 honor and 5000 - 9 * 100 = 4100 gold.
    for (const auto& c : cases) {
        const arena::DailyReward reward = arena::rewardFor(rewardRow("300", "5000", "12", "100"), c.ranking);
        EXPECT_EQ(reward.honor, c.honor) << c.ranking;
        EXPECT_EQ(reward.gold, c.gold) << c.ranking;
    }
}

TEST(ArenaRulesTest, FractionsAreCutTowardZeroAndARankWithoutARowEarnsNothing) {
    // Rank 13 is two places down, so honor is 100.9 - 2 * 0.5 = 99.9, cut to 99. The cut comes
    // last: an interval of 0.5 cut beforehand would be 0 and leave 100.
    const arena::DailyReward reward = arena::rewardFor(rewardRow("100.9", "50.5", "0.5", "0.25"), 13);
    EXPECT_EQ(reward.honor, 99);
    EXPECT_EQ(reward.gold, 50);
    EXPECT_EQ(arena::rewardFor(nullptr, 1).honor, 0);
}

TEST(ArenaRulesTest, CountdownsShowMinutesPastAnHourAndHoursWithTheirMinutes) {
    // Without an hours field the minutes run past 59: 3725 seconds are 62 * 60 + 5.
    EXPECT_EQ(arena::minutesAndSeconds(3725), "62:05");
    EXPECT_EQ(arena::minutesAndSeconds(59), "00:59");
    EXPECT_EQ(arena::hoursMinutesAndSeconds(3725), "01:02:05");
}

TEST(ArenaRulesTest, TheLadderOpensWithThePlayerThirdFromTheTop) {
    EXPECT_EQ(arena::ladderStartIndex(1), 0);
    EXPECT_EQ(arena::ladderStartIndex(10), 8);
}

}  // namespace
