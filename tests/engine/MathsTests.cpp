/*
 * Checks the engine's value types for maths: gradients, boxes and rectangles, rotations and
 * smoothed movement. The tests work on local values and need no world. The expected results pin
 * down edge cases such as touching borders, keys with equal times and a turn that would pass its
 * target.
 */
#include "engine/Bounds.h"
#include "engine/Gradient.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Rect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vector3;

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    const engine::Gradient gradient({{Color::red(), 0.0f}, {Color::blue(), 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 0.5f}});
    // The last alpha key lies at 0.5, so alpha has already reached 0 while the colour is just
    // halfway.
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.5f, 0.0f, 0.5f, 0.0f));
    // Red has faded by a quarter of the way from 0 to 1, while alpha is halfway between its keys
    // at 0 and 0.5.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0.0f, 0.25f, 0.5f));
    EXPECT_EQ(engine::Gradient().Evaluate(0.3f), Color::white());
}

TEST(Maths, BoxesAndRectangles) {
    engine::Bounds box(Vector3::zero(), Vector3::zero());
    box.Encapsulate(Vector3(2.0f, -1.0f, 0.0f));
    EXPECT_EQ(box.min(), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(box.Contains(Vector3(2.0f, 0.0f, 0.0f)));
    // The second box spans x from 2 to 4, so the two share just the border at x = 2; touching
    // counts for Bounds.
    EXPECT_TRUE(box.Intersects(engine::Bounds(Vector3(3.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 0.0f))));
    const engine::Rect rect(0.0f, 0.0f, 10.0f, 5.0f);
    EXPECT_TRUE(rect.Contains({0.0f, 0.0f}));
    // A Rect includes its lower left corner but not its right border, so x = 10 is outside and a
    // neighbour starting there does not overlap.
    EXPECT_FALSE(rect.Contains({10.0f, 2.0f}));
    EXPECT_FALSE(rect.Overlaps(engine::Rect(10.0f, 0.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(engine::Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(engine::Mathf::Approximately(0.0f, 1e-6f));
}

TEST(Maths, LookRotationPointsTheForwardAxis) {
    // The last direction is parallel to the default up axis, so up can't serve to fix the roll.
    for (const Vector3 forward :
         {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0.3f, 0.4f, 0.5f), Vector3(0, 1, 0)}) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(forward);
        EXPECT_EQ(look * Vector3::forward(), forward.normalized());
    }
    const engine::Quaternion turned = engine::Quaternion::LookRotation(Vector3::forward(), Vector3(1, 1, 0));
    EXPECT_EQ(turned * Vector3::up(), Vector3(1, 1, 0).normalized());
}

TEST(Gradient, AssignedKeysAreSortedByTimeStably) {
    engine::Gradient gradient;
    const engine::GradientColorKey keys[] = {
        {Color::blue(), 1.0f}, {Color::red(), 0.0f}, {Color::green(), 0.5f}, {Color::white(), 0.5f}};
    gradient.AssignColorKeys(keys);
    ASSERT_EQ(gradient.colorKeys().size(), 4u);
    EXPECT_EQ(gradient.colorKeys()[0].color, Color::red());
    EXPECT_EQ(gradient.colorKeys()[1].color, Color::green()); // equal times keep their order
    EXPECT_EQ(gradient.colorKeys()[2].color, Color::white());
    EXPECT_EQ(gradient.colorKeys()[3].color, Color::blue());
}

TEST(Maths, SmoothDampClosesInWithoutOvershooting) {
    // SmoothDamp carries its speed from call to call in here, so each movement needs its own.
    Vector3 velocity;
    Vector3 at = Vector3::zero();
    const Vector3 target(10.0f, 0.0f, 0.0f);
    float previous = 0.0f;
    // 100 steps of 0.05 s are 5 s, ten times the smoothing time of 0.5 s.
    for (int i = 0; i < 100; ++i) {
        at = Vector3::SmoothDamp(at, target, velocity, 0.5f, INFINITY, 0.05f);
        EXPECT_GE(at.x, previous);
        EXPECT_LE(at.x, 10.0f);
        previous = at.x;
    }
    EXPECT_NEAR(at.x, 10.0f, 1e-3f);
    // After one smoothing time it has covered most of the way.
    Vector3 fresh;
    Vector3 halfway = Vector3::zero();
    for (int i = 0; i < 10; ++i) {
        halfway = Vector3::SmoothDamp(halfway, target, fresh, 0.5f, INFINITY, 0.05f);
    }
    EXPECT_GT(halfway.x, 5.0f);
    EXPECT_LT(halfway.x, 10.0f);
    // A speed limit caps the step.
    Vector3 limited;
    // At most 1 unit per second for 0.1 s gives 0.1; the rest allows for rounding.
    const Vector3 slow = Vector3::SmoothDamp(Vector3::zero(), target, limited, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(slow.x, 0.1f + 1e-5f);
}

TEST(Maths, RotateTowardsTurnsByAtMostTheGivenAngle) {
    const engine::Quaternion from = engine::Quaternion::identity();
    const engine::Quaternion to = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const engine::Quaternion step = engine::Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(engine::Quaternion::Angle(step, to), 60.0f, 1e-3f);
    // A limit beyond the 90 degrees between the two stops at the target.
    EXPECT_TRUE(engine::Quaternion::RotateTowards(from, to, 120.0f) == to);
    EXPECT_TRUE(engine::Quaternion::RotateTowards(to, to, 5.0f) == to);
}

} // namespace
