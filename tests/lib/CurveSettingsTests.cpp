/*
 * Evaluates curves at points where the expected value follows from a straight line between two
 * keys. The scaled curve multiplies that value by its scale, and the range draws a random number
 * between two curves taken at the same input.
 */
#include "engine/Random.h"
#include "lib/MinMaxCurve.h"
#include "lib/ScaledCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaledCurve, DefaultIsAFallingLineScaled) {
    vyr::ScaledCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 1.0f);
    curve.scale = 4.0f;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
}

TEST(ScaledCurve, TwoKeyFormRunsStraightBetweenItsKeys) {
    // Start value 2, end time 4, end value 10: at time 2 the curve is halfway, 2 + 8 * 2 / 4 = 6.
    const vyr::ScaledCurve curve(2.0f, 4.0f, 10.0f);
    EXPECT_FLOAT_EQ(curve.scale, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 6.0f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 4.0f);
}

TEST(ScaledCurve, KeyframeFormEndsAtItsLastKey) {
    const vyr::ScaledCurve curve({engine::Keyframe(0.0f, 0.0f), engine::Keyframe(3.0f, 1.0f)});
    EXPECT_FLOAT_EQ(curve.EndTime(), 3.0f);
    // Without keys there is no last key, and the end time is 0.
    EXPECT_FLOAT_EQ(vyr::ScaledCurve(std::vector<engine::Keyframe>{}).EndTime(), 0.0f);
}

TEST(MinMaxCurve, DrawStaysBetweenBothCurvesAtTheInput) {
    // A fixed seed makes the draws the same on each run. At 0.5 the curves give 5 and (2 + 20) / 2
    // = 11, the bounds checked below.
    engine::Random::InitState(3);
    vyr::MinMaxCurve range;
    range.min = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
    range.max = engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 20.0f);
    for (int i = 0; i < 200; ++i) {
        const float v = range.GetRandom(0.5f);
        ASSERT_GE(v, 5.0f);
        ASSERT_LE(v, 11.0f);
    }
    range.max = range.min;
    EXPECT_FLOAT_EQ(range.GetRandom(1.0f), 10.0f);
}

} // namespace

#include "lib/JsonRecordReader.h"

namespace {

TEST(ScaledCurve, ReadsFromSettingsWithKeysPutInTimeOrder) {
    // The keys are listed with the later time first. Unless they were sorted, the last one listed
    // would make the end time 0.
    const auto json = nlohmann::json::parse(R"({"scale": 2, "curve": {"keys": [
        {"time": 1, "value": 0}, {"time": 0, "value": 1}]}})");
    const auto curve = vyr::JsonRecordReader::Read<vyr::ScaledCurve>(json);
    EXPECT_FLOAT_EQ(curve.EndTime(), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 2.0f);
}

} // namespace
