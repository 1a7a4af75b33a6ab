/*
 * Parses reward strings with struct_gain::parse and compares all five fields, since the kind in
 * front decides how the later numbers are read.
 */
#include <gtest/gtest.h>

#include "battle/BattleTypes.h"

TEST(BattleGains, ARewardStringCarriesAmountsOnlyForResourcesAndLevelsOnlyForUnits) {
    // The third number 150 of kind 4 becomes both count and amount; for kind 0 "3,2" gives amount
    // 3 and star 2, with count 1.
    const struct {
        const char* text;
        struct_gain expected;
    } cases[] = {
        {"4,0,150", {4, 0, 150, 150, 0}}, {"5,0,30,9", {5, 0, 30, 30, 0}}, {"4,0", {4, 0, 1, 1, 0}},
        {"0,12,3,2", {0, 12, 1, 3, 2}},   {"1,7,5,4", {1, 7, 1, 5, 4}},    {"2,7,5", {2, 7, 1, 1, 0}},
        {"3,101,4,1", {3, 101, 1, 1, 0}}, {"9,10,2", {9, 10, 1, 1, 0}},
    };
    for (const auto& [text, expected] : cases) {
        const struct_gain gain = struct_gain::parse(text);
        EXPECT_EQ(gain.kind, expected.kind) << text;
        EXPECT_EQ(gain.mid, expected.mid) << text;
        EXPECT_EQ(gain.count, expected.count) << text;
        EXPECT_EQ(gain.amount, expected.amount) << text;
        EXPECT_EQ(gain.star, expected.star) << text;
    }
}
