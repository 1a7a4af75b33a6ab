/*
 * Freezes the clock at 1000 s, advances it by 3600.25 s, and checks that the monotonic reading
 * stays ahead once the system's clock is followed again.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"

using engine::Clock;

TEST(ClockTest, AFrozenClockMovesOnlyByHandAndNeverGoesBack) {
    Clock::freeze(1000);
    const double monotonic = Clock::monotonic();
    const double processor = Clock::processorTime();
    Clock::advance(3600.25);
    EXPECT_EQ(Clock::nowMicroseconds(), 4'600'250'000);
    EXPECT_EQ(Clock::processorTime() - processor, 3600.25);

    Clock::followSystem();
    EXPECT_GE(Clock::monotonic(), monotonic + 3600.24);
}
