/*
 * Checks the range limits of a seeded random generator and the repeatability of its sequences,
 * then the two global streams that one seed call starts together.
 */
#include "engine/Random.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

TEST(RandomGenerator, IntegerRangeIncludesLowerAndExcludesUpper) {
    engine::RandomGenerator generator(7);
    bool sawLower = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = generator.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        // Three values are possible, 3, 4 and 5, so 2000 draws leave practically no chance of
        // missing the lower one, and the fixed seed gives the same result each run.
        sawLower = sawLower || v == 3;
    }
    EXPECT_TRUE(sawLower);
}

TEST(RandomGenerator, IntegerRangeGivesLowerWhenUpperIsNotAbove) {
    engine::RandomGenerator generator(7);
    EXPECT_EQ(generator.Range(5, 5), 5);
    // Swapped ends are not reordered: the first argument comes back.
    EXPECT_EQ(generator.Range(5, 2), 5);
}

TEST(RandomGenerator, FloatRangeStaysWithinBothEnds) {
    engine::RandomGenerator generator(11);
    for (int i = 0; i < 2000; ++i) {
        const float v = generator.Range(-1.0f, 2.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 2.0f);
    }
}

TEST(RandomGenerator, SameSeedGivesSameSequence) {
    engine::RandomGenerator a(42);
    engine::RandomGenerator b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.NextUInt(), b.NextUInt());
    }
}

// Draws for looks never move the shared stream, and a seed makes both repeatable.
TEST(Random, TheLooksGeneratorIsSeededWithTheSharedOneAndLeavesItsStreamAlone) {
    engine::Random::InitState(42);
    const std::uint32_t looksFirst = engine::Random::Looks().NextUInt();
    for (int i = 0; i < 10; ++i) {
        engine::Random::Looks().NextUInt();
    }
    const std::uint32_t sharedFirst = engine::Random::Shared().NextUInt();
    engine::Random::InitState(42);
    // sharedFirst was drawn after eleven looks draws, this one after none. Equal values from the
    // same seed mean those draws did not advance the shared stream.
    EXPECT_EQ(engine::Random::Shared().NextUInt(), sharedFirst) << "looks draws left the shared stream alone";
    EXPECT_EQ(engine::Random::Looks().NextUInt(), looksFirst);
    EXPECT_NE(looksFirst, sharedFirst) << "another sequence than the shared one's";
}

} // namespace
