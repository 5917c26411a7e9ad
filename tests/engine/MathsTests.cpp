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
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.5f, 0.0f, 0.5f, 0.0f));
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0.0f, 0.25f, 0.5f));
    EXPECT_EQ(engine::Gradient().Evaluate(0.3f), Color::white());
}

TEST(Maths, BoxesAndRectangles) {
    engine::Bounds box(Vector3::zero(), Vector3::zero());
    box.Encapsulate(Vector3(2.0f, -1.0f, 0.0f));
    EXPECT_EQ(box.min(), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(box.Contains(Vector3(2.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(box.Intersects(engine::Bounds(Vector3(3.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 0.0f))));
    const engine::Rect rect(0.0f, 0.0f, 10.0f, 5.0f);
    EXPECT_TRUE(rect.Contains({0.0f, 0.0f}));
    EXPECT_FALSE(rect.Contains({10.0f, 2.0f}));
    EXPECT_FALSE(rect.Overlaps(engine::Rect(10.0f, 0.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(engine::Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(engine::Mathf::Approximately(0.0f, 1e-6f));
}

TEST(Maths, LookRotationPointsTheForwardAxis) {
    for (const Vector3 forward :
         {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0.3f, 0.4f, 0.5f), Vector3(0, 1, 0)}) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(forward);
        EXPECT_EQ(look * Vector3::forward(), forward.normalized());
    }
    const engine::Quaternion turned = engine::Quaternion::LookRotation(Vector3::forward(), Vector3(1, 1, 0));
    EXPECT_EQ(turned * Vector3::up(), Vector3(1, 1, 0).normalized());
}

} // namespace
