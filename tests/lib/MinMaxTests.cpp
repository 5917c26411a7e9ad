/*
 * Checks number ranges, settings that carry a start value beside their bounds, and numbers that
 * wander within a range. Random draws come from a generator seeded with a fixed value before each
 * test, so a run can be repeated exactly. Loops check that draws keep to their limits, while the
 * other results are worked out by hand. The engine clock is static as well and is reset around
 * each test.
 */
#include "engine/Random.h"
#include "engine/Time.h"
#include "lib/MinMaxFloat.h"
#include "lib/MinMaxInt.h"
#include "lib/MutatingFloat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

using namespace vyr;

class Seeded : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(11);
        engine::Time::Reset();
    }
    void TearDown() override { engine::Time::Reset(); }
};

TEST_F(Seeded, MinMaxFloatDrawsClampsAndInterpolates) {
    const MinMaxFloat range(2.0f, 4.0f);
    for (int i = 0; i < 500; ++i) {
        // The conversion is no plain read: it draws a new value from the range each time.
        const float v = static_cast<float>(range);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 4.0f);
    }
    EXPECT_EQ(range.Clamp(1.0f), 2.0f);
    EXPECT_EQ(range.Clamp(5.0f), 4.0f);
    EXPECT_EQ(range.Lerp(0.5f), 3.0f);
    EXPECT_EQ(range.Lerp(2.0f), 4.0f);
    EXPECT_EQ(range.Lerp(-1.0f), 2.0f);
    EXPECT_EQ(range.InverseLerp(3.5f), 0.75f);
    EXPECT_EQ(range.InverseLerp(9.0f), 1.0f);
    // Equal bounds would lead to 0 / 0; the answer is 0 and not NaN.
    EXPECT_EQ(MinMaxFloat(3.0f, 3.0f).InverseLerp(3.0f), 0.0f);
    EXPECT_TRUE(range.CheckBounds(2.0f));
    EXPECT_TRUE(range.CheckBounds(4.0f));
    EXPECT_FALSE(range.CheckBounds(4.01f));
}

TEST_F(Seeded, MinMaxIntDrawsExcludeOrIncludeTheTop) {
    const MinMaxInt same(3, 3);
    // An exclusive top equal to the bottom leaves nothing to draw, so the bound itself comes back.
    EXPECT_EQ(same.GetRandom(), 3);
    EXPECT_EQ(same.GetRandomInclusive(), 3);
    const MinMaxInt range(0, 3);
    std::set<int> exclusive;
    std::set<int> inclusive;
    for (int i = 0; i < 500; ++i) {
        exclusive.insert(static_cast<int>(range));
        inclusive.insert(range.GetRandomInclusive());
    }
    EXPECT_EQ(exclusive, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(inclusive, (std::set<int>{0, 1, 2, 3}));
    // At this bound an inclusive draw cannot be made by adding 1 to the top, since that would
    // overflow int.
    const MinMaxInt top(std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max());
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(top.CheckBounds(top.GetRandomInclusive()));
    }
}

TEST_F(Seeded, MinMaxIntLerpLimitsTheResultNotT) {
    const MinMaxInt range(0, 10);
    EXPECT_EQ(range.Lerp(2.0f), 10);
    EXPECT_EQ(range.Lerp(-1.0f), 0);
    EXPECT_EQ(range.Lerp(0.25f), 2); // 2.5 to even
    EXPECT_EQ(range.Lerp(0.35f), 4); // 3.5 to even
    // Converting NaN to int is undefined in C++, so it has to be caught before the rounding result
    // is used.
    EXPECT_EQ(range.Lerp(std::nanf("")), 0);
    EXPECT_EQ(range.Clamp(11), 10);
    EXPECT_EQ(MinMaxInt(-5, 5).Lerp(0.5f), 0);
}

TEST_F(Seeded, SettingsKeepStartApartFromItsBounds) {
    const FloatSetting f(5.0f, 0.0f, 1.0f);
    // The start value 5 lies outside 0 to 1. The conversion gives it unchanged, while Start()
    // answers with 1, which is within the bounds.
    EXPECT_EQ(f.Start(), 1.0f);
    EXPECT_EQ(static_cast<float>(f), 5.0f);
    EXPECT_EQ(f.Min(), 0.0f);
    EXPECT_EQ(f.Max(), 1.0f);
    EXPECT_EQ(f.GetLerp(0.25f), 0.25f);
    EXPECT_EQ(FloatSetting().start, 1.0f);
    const IntSetting i(7, 1, 3);
    EXPECT_EQ(static_cast<int>(i), 7);
    EXPECT_EQ(i.Min(), 1);
    EXPECT_EQ(i.Max(), 3);
}

TEST_F(Seeded, MutatingIntStepsAtMostItsStep) {
    // The third value is the largest change in one call. The top of 100 is never reached, like the
    // top of an exclusive draw.
    MutatingInt m(0, 100, 2);
    m.value = 10;
    for (int i = 0; i < 200; ++i) {
        const int before = m.value;
        const int after = m.Mutate();
        ASSERT_LE(std::abs(after - before), 2);
        ASSERT_GE(after, 0);
        ASSERT_LT(after, 100);
    }
}

TEST_F(Seeded, MutatingFloatMovesTowardItsGoalAtItsSpeed) {
    MutatingFloat m(10.0f, 20.0f);
    // NaN means that no goal has been drawn yet; the first MutateOverTime picks one between 10 and
    // 20.
    EXPECT_TRUE(std::isnan(m.newValue));
    m.speed = 2.0f;
    // Raised so that the 10 s frame below counts in full and is not cut to the maximum frame time.
    engine::Time::SetMaximumDeltaTime(10.0f);
    engine::Time::BeginFrame(0.5f);
    const float first = m.MutateOverTime();
    EXPECT_GE(m.newValue, 10.0f);
    EXPECT_LE(m.newValue, 20.0f);
    EXPECT_FLOAT_EQ(first, 1.0f); // from 0 by 0.5 s x 2
    engine::Time::BeginFrame(10.0f);
    const float goal = m.newValue;
    // The step could be 10 s x 2 = 20, more than the at most 19 left from 1 to the goal, so the
    // value stops at the goal.
    EXPECT_FLOAT_EQ(m.MutateOverTime(), goal); // arrives exactly
    m.mutation = 0.5f;
    const float from = m.value;
    const float mutated = m.Mutate();
    // A mutation of 0.5 lands halfway between the old value and a fresh draw: from 14 the result
    // lies between 12 and 17. The small margin allows for rounding.
    EXPECT_GE(mutated, (from + 10.0f) / 2.0f - 1e-4f);
    EXPECT_LE(mutated, (from + 20.0f) / 2.0f + 1e-4f);
}

} // namespace
