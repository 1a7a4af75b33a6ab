/*
 * Checks the battle rules as plain functions, with no scene: rows of blow and guard go through
 * resolveBlow and are compared by loss and style, and the cast timing functions are compared with
 * fixed tick numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemy/FoeRules.h"

using namespace foe_rules;

TEST(FoeRules, ResolvesBlows) {
    const struct {
        const char* name;
        Blow blow;
        Guard guard;
        Wound expected;
    } cases[] = {
        {"defence comes off first", {50, 0, 0, 2}, {.defence = 10}, {80, kPlain}},
        {"reduction", {50}, {.reductionPercent = 30}, {35, kPlain}},
        {"negative reduction", {50}, {.reductionPercent = -50}, {75, kPlain}},
        {"never less than 1", {5}, {.defence = 10}, {1, kPlain}},
        {"critical", {50, 0, 51}, {}, {100, kCritical}},
        {"anti-critical", {50, 0, 60}, {.antiCrit = 10}, {50, kPlain}},
        {"dodged", {50}, {.dodge = 51}, {1, kDodged}},
        {"accuracy beats dodge", {50, 1}, {.dodge = 51}, {50, kPlain}},
        {"dodged critical", {50, 0, 100}, {.dodge = 100}, {2, kDodged}},
        {"absolute defence", {5000, 0, 100}, {.absolute = true}, {2, kCritical}},
    };
    for (const auto& test : cases) {
        // With 50 passed for both rolls a chance must exceed 50: critical 51 doubles 50 to 100,
        // but 60 less anti-critical 10 stays plain. A dodged critical still doubles the minimum of
        // 1.
        const Wound wound = resolveBlow(test.blow, test.guard, 50, 50);
        EXPECT_FLOAT_EQ(wound.loss, test.expected.loss) << test.name;
        EXPECT_EQ(wound.style, test.expected.style) << test.name;
    }
}

TEST(FoeRules, TimesSkillCasts) {
    EXPECT_FLOAT_EQ(delayedCastTicks(2, 3), 100);
    EXPECT_FLOAT_EQ(delayedCastTicks(9, 3), 200);
    EXPECT_FLOAT_EQ(delayedCastTicks(99, 5), 200);
    EXPECT_FLOAT_EQ(delayedCastTicks(9, 0), 100);

    std::vector<int> seconds;
    for (int tick = 0; tick < kCastTicks; ++tick) {
        if (beginsSecond(tick, 3)) seconds.push_back(tick);
    }
    // Tick 0 is not reported; 34 and 67 are the first ticks past one and two thirds of 100.
    EXPECT_EQ(seconds, (std::vector{34, 67}));
}
