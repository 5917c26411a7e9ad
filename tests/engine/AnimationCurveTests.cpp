/*
 * Checks how a curve is evaluated between, at and beyond its keys, how tangents shape it and where
 * new keys go. The expected values follow from the cubic through two keys and their tangents.
 */
#include "engine/AnimationCurve.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// The line rises 2 per unit of time; before 0 and after 2 it keeps the value of the nearest end
// key.
TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsOutsideThem) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    struct Case {
        float time;
        float value;
    };
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 1.0f}, Case{1.0f, 2.0f},
                         Case{2.0f, 4.0f}, Case{5.0f, 4.0f}}) {
        EXPECT_NEAR(line.Evaluate(c.time), c.value, 1e-5f) << c.time;
    }
    // A start above zero shows that the offset is kept: 2 + 0.5 * 2 = 3.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f).Evaluate(0.5f), 3.0f);
    // A curve without keys gives 0, and one with a single key gives that key's value at any time.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe{1.0f, 7.0f, 0.0f, 0.0f}}).Evaluate(-3.0f), 7.0f);
}

TEST(AnimationCurveTest, FlatTangentsEaseAndAnInfiniteTangentSteps) {
    const AnimationCurve ease({Keyframe{0.0f, 0.0f, 0.0f, 0.0f}, Keyframe{1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625, below the 0.25 of a straight line, since the flat
    // tangent starts slowly.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    const AnimationCurve factory = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(factory.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(factory.Evaluate(0.25f), 0.15625f); // 3t^2 - 2t^3
    EXPECT_FLOAT_EQ(factory.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(factory.Evaluate(2.0f), 1.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangent leaves the first key, so its value holds until the second key's time is
    // reached.
    const AnimationCurve step({Keyframe{0.0f, 2.0f, 0.0f, inf}, Keyframe{1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.9f), 2.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    // It holds right up to the next key.
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f)}).Evaluate(0.99f),
                    1.0f);
}

TEST(AnimationCurveTest, KeysAreInsertedInTimeOrder) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed: 0 in the empty curve, 0 again for an earlier
    // time, then 1 between the two.
    EXPECT_EQ(curve.AddKey({2.0f, 20.0f, 0.0f, 0.0f}), 0);
    EXPECT_EQ(curve.AddKey({0.0f, 0.0f, 0.0f, 0.0f}), 0);
    EXPECT_EQ(curve.AddKey({1.0f, 10.0f, 0.0f, 0.0f}), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[2].value, 20.0f);
    AnimationCurve twoKeys(
        {Keyframe(0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()), Keyframe(1.0f, 5.0f)});
    // Splits a stepped segment that held 1 at this time; the new key keeps its own value of 9.
    twoKeys.AddKey(0.5f, 9.0f);
    EXPECT_EQ(twoKeys.length(), 3);
    EXPECT_FLOAT_EQ(twoKeys[1].value, 9.0f);
}

} // namespace
