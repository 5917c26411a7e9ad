/*
 * A chance is held as a fraction, read and written as a whole percentage, and tested against the
 * shared random numbers. The tests cover the conversion and its rounding, the certain and
 * impossible cases, and the number of draws that one test uses.
 */
#include "engine/Random.h"
#include "lib/Percentage.h"

#include <gtest/gtest.h>

namespace {

using vyr::Percentage;

TEST(Percentage, PercentIsStoredAsAFraction) {
    Percentage p;
    EXPECT_FLOAT_EQ(p.chance, 0.5f);
    p.Percent(37);
    EXPECT_FLOAT_EQ(p.chance, 0.37f);
    EXPECT_EQ(p.Percent(), 37);
    EXPECT_FLOAT_EQ(Percentage(0).chance, 0.0f);
    EXPECT_FLOAT_EQ(Percentage(100).chance, 1.0f);
    p.chance = 0.125f; // 12.5 rounds to even
    EXPECT_EQ(p.Percent(), 12);
    // This is about 13.5 percent, and the even neighbour is now the upper one, 14.
    p.chance = 0.135f;
    EXPECT_EQ(p.Percent(), 14);
}

TEST(Percentage, ZeroNeverPassesAndCertainAlwaysPasses) {
    engine::Random::InitState(3);
    const Percentage never(0);
    const Percentage always(100);
    Percentage third(33);
    int passed = 0;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_FALSE(never.Test());
        EXPECT_TRUE(static_cast<bool>(always));
        passed += third.Test() ? 1 : 0;
    }
    // A chance of 33 percent gives 990 of 3000 on average; the margin of 120 is more than four
    // standard deviations.
    EXPECT_NEAR(passed, 990, 120);
}

TEST(Percentage, EveryTestDrawsOnceWhateverTheChance) {
    for (const float chance : {0.0f, 0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(chance);
        engine::Random::InitState(11);
        // The first number is thrown away, as it is the one the test of the chance will use. If
        // that test drew none or two, the number after it would not equal the second.
        engine::Random::Value();
        const float second = engine::Random::Value();
        engine::Random::InitState(11);
        Percentage p;
        p.chance = chance;
        static_cast<void>(p.Test());
        EXPECT_EQ(engine::Random::Value(), second);
    }
}

} // namespace
