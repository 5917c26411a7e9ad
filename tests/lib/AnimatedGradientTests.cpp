/*
 * Tests a gradient whose colour keys travel towards its far end. Add puts a key in front of the
 * older ones, Move advances the entries by a distance and writes them to the gradient, and Clear
 * empties the entries. Changes to the entries reach the gradient only through Move, which is why
 * several tests move by zero.
 */
#include "lib/AnimatedGradient.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Color;
using vyr::AnimatedGradient;

std::vector<float> Times(const std::vector<engine::GradientColorKey>& keys) {
    std::vector<float> times;
    for (const auto& key : keys) {
        times.push_back(key.time);
    }
    return times;
}

void ExpectTimes(const std::vector<engine::GradientColorKey>& keys, const std::vector<float>& expected) {
    const std::vector<float> actual = Times(keys);
    // A fatal check leaves only this helper, but it does so before the loop could index past a
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "key " << i;
    }
}

TEST(AnimatedGradientTest, AKeyArrivingAtTheEndTakesTheRestingKeysPlace) {
    AnimatedGradient animated;
    animated.Add(Color::blue(), 1.0f); // oldest
    animated.Add(Color::green(), 0.9f);
    animated.Add(Color::red(), 0.5f); // newest
    animated.Move(0.2f);
    // The keys move to 1.2, 1.1 and 0.7. Green has now reached the end, so the older blue is
    // dropped; the entry keeps 1.1 while the gradient's key is held at 1.0.
    ExpectTimes(animated.entries, {0.7f, 1.1f});
    EXPECT_EQ(animated.entries[1].color, Color::green());
    // The far end shows the colour that reached it last.
    EXPECT_EQ(animated.gradient.Evaluate(1.0f), Color::green());
    ExpectTimes(animated.gradient.colorKeys(), {0.7f, 1.0f});
}

TEST(AnimatedGradientTest, ASingleKeyRestsAtTheEnd) {
    AnimatedGradient animated;
    animated.Add(Color::red(), 0.0f);
    // Ten moves of 0.3 add up to 3.0, but with no newer key to replace it the last one stays, at
    // 1.0.
    for (int i = 0; i < 10; ++i) {
        animated.Move(0.3f);
    }
    ExpectTimes(animated.entries, {1.0f});
}

TEST(AnimatedGradientTest, SpeedFactorScalesEveryStep) {
    AnimatedGradient animated;
    animated.speedFactor = 0.5f;
    animated.Add(Color::red(), 0.0f);
    animated.Move(0.4f);
    ExpectTimes(animated.entries, {0.2f});
}

TEST(AnimatedGradientTest, MovingByNothingWritesTheKeysAndKeepsTheAlpha) {
    AnimatedGradient animated;
    // Each alpha key is a value followed by its time, so alpha is 0.5 at the start, and rewriting
    // the colour keys must leave that alone.
    animated.gradient.SetAlphaKeys({{0.5f, 0.0f}, {0.25f, 1.0f}});
    animated.Add(Color::blue(), 0.75f);
    animated.Add(Color::red(), 0.25f);
    animated.Move(0.0f);
    // The older key was added with the later time, so listing the newest first also gives rising
    // times.
    ExpectTimes(animated.gradient.colorKeys(), {0.25f, 0.75f});
    EXPECT_EQ(animated.gradient.alphaKeys().size(), 2u);
    EXPECT_FLOAT_EQ(animated.gradient.Evaluate(0.0f).a, 0.5f);
}

TEST(AnimatedGradientTest, OnlyTheEightNewestKeysStay) {
    AnimatedGradient animated;
    for (int i = 0; i < 9; ++i) {
        // The red value marks the order of adding, from 0.0 to 0.8; the ninth key pushes out 0.0,
        // leaving 0.1 as the oldest at the back.
        animated.Add(Color(static_cast<float>(i) / 10.0f, 0.0f, 0.0f), 0.0f);
    }
    animated.Move(0.0f);
    ASSERT_EQ(animated.entries.size(), 8u);
    EXPECT_FLOAT_EQ(animated.entries.back().color.r, 0.1f); // the first one added is gone
    EXPECT_EQ(animated.gradient.colorKeys().size(), 8u);
}

TEST(AnimatedGradientTest, WithoutKeysTheGradientStaysAsItWas) {
    AnimatedGradient animated;
    animated.Add(Color::red(), 0.5f);
    animated.Move(0.0f);
    animated.Clear();
    animated.Move(0.5f);
    EXPECT_TRUE(animated.entries.empty());
    // With no entries Move leaves the gradient untouched, so the key written earlier at 0.5
    // survives.
    ExpectTimes(animated.gradient.colorKeys(), {0.5f});
}

} // namespace
