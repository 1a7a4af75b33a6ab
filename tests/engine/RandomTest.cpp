/*
 * Compares the generator with the C library's lrand48 for equal seeds, and checks that a pinned
 * seed overrules seed() until unpin().
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Random.h"

using engine::Random;

TEST(RandomTest, GivesThePosixSequenceAndAPinOutlastsReseeding) {
    Random::pin(1705320000);
    Random::seed(5);
    srand48(1705320000);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::next(), lrand48());

    Random::unpin();
    Random::seed(5);
    srand48(5);
    EXPECT_EQ(Random::index(1000), lrand48() * 1000 >> 31);
}
