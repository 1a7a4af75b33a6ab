// The way of a projectile to the hero.

#include <gtest/gtest.h>

#include "battle/common/Feedback.h"

namespace {

using feedback::Flight;

// The hero's point is (56, 70) plus half the projectile's height; pictures point down and turn towards it.
TEST(Flight, TurnsTowardsTheHeroAtFiveHundredUnitsASecond) {
    const struct {
        engine::Point from;
        float angle;
        float seconds;
    } cases[] = {
        {{56, 580}, 0, 1}, {{306, 330}, 45.0228f, 0.5f}, {{-194, 330}, -45.0228f, 0.5f}, {{156, 80}, -90.0457f, 0},
        {{56, 80}, 0, 0},
    };
    for (const auto& expected : cases) {
        const Flight flight = Flight::toHero(expected.from, 20);
        EXPECT_EQ(flight.target, (engine::Point{56, 80}));
        EXPECT_NEAR(flight.angle, expected.angle, 1e-3) << expected.from.x << ", " << expected.from.y;
        EXPECT_FLOAT_EQ(flight.seconds, expected.seconds);
    }
}

}  // namespace
