/*
 * Checks launch velocities for hitting a target under gravity, along with range tests and small
 * vector helpers. A trajectory result is either compared with a known vector or flown again with
 * HeightAt, which gives the height at a horizontal distance. Targets that cannot be hit have a
 * fixed answer: the zero vector when the angle is given, a 45 degree launch when the speed is.
 */
#include "lib/Directional.h"
#include "lib/Distance.h"
#include "lib/Point3D.h"
#include "lib/Trajectory.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using vyr::Trajectory;

void ExpectNear(Vector3 got, Vector3 expected) {
    EXPECT_NEAR(got.x, expected.x, 1e-3f);
    EXPECT_NEAR(got.y, expected.y, 1e-3f);
    EXPECT_NEAR(got.z, expected.z, 1e-3f);
}

// Where a launch at velocity v lands on the start's level under gravity g (0, -g, 0), or the height at x.
float HeightAt(Vector3 v, float g, float x) {
    // The time comes from the horizontal speed, so v.x must not be zero.
    const float t = x / v.x;
    return v.y * t - g * t * t / 2.0f;
}

const Vector3 kGravity{0.0f, -10.0f, 0.0f};

TEST(Trajectory, HitAtTime) {
    // 10 units in one second need a speed of 10 along x, and half of gravity, 5, upwards to be
    // back at the start height.
    ExpectNear(Trajectory::HitTargetAtTime({0, 0, 0}, {10, 0, 0}, kGravity, 1.0f), {10, 5, 0});
    const Vector3 up = Trajectory::HitTargetAtTime({0, 0, 0}, {10, 5, 0}, kGravity, 2.0f);
    // Two seconds need (5 + 20) / 2 = 12.5 upwards, and 12.5 * 2 - 20 gives the height of 5.
    EXPECT_NEAR(HeightAt(up, 10.0f, 10.0f), 5.0f, 1e-3f);
}

TEST(Trajectory, HitByAngle) {
    const Vector3 v = Trajectory::HitTargetByAngle({0, 0, 0}, {10, 0, 0}, kGravity, 45.0f);
    EXPECT_NEAR(v.x, v.y, 1e-3f);
    EXPECT_NEAR(HeightAt(v, 10.0f, 10.0f), 0.0f, 1e-3f);
    // At 45 degrees even a straight line has risen only 10 at x = 10, so a target at 20 is out of
    // reach.
    ExpectNear(Trajectory::HitTargetByAngle({0, 0, 0}, {10, 20, 0}, kGravity, 45.0f), Vector3::zero());
    // A vertical launch covers no horizontal distance.
    ExpectNear(Trajectory::HitTargetByAngle({0, 0, 0}, {10, 0, 0}, kGravity, 90.0f), Vector3::zero());
    ExpectNear(Trajectory::HitTargetByAngle({0, 0, 0}, {10, 0, 0}, kGravity, -90.0f), Vector3::zero());
}

TEST(Trajectory, HitBySpeedLowAndHighArc) {
    const Vector3 low = Trajectory::HitTargetBySpeedMin({0, 0, 0}, {10, -2, 0}, kGravity, 15.0f);
    const Vector3 high = Trajectory::HitTargetBySpeedMax({0, 0, 0}, {10, -2, 0}, kGravity, 15.0f);
    EXPECT_NEAR(low.magnitude(), 15.0f, 1e-3f);
    EXPECT_NEAR(high.magnitude(), 15.0f, 1e-3f);
    // Both arcs pass through the target at the same speed; the smaller vertical part marks the low
    // one.
    EXPECT_LT(low.y, high.y);
    EXPECT_NEAR(HeightAt(low, 10.0f, 10.0f), -2.0f, 1e-2f);
    EXPECT_NEAR(HeightAt(high, 10.0f, 10.0f), -2.0f, 1e-2f);
    // Out of reach: 45 degrees at the given speed.
    const Vector3 far = Trajectory::HitTargetBySpeedMin({0, 0, 0}, {1000, 0, 0}, kGravity, 5.0f);
    // Speed 5 carries 25 / 10 = 2.5 units on level ground, far short of 1000.
    EXPECT_NEAR(far.x, far.y, 1e-4f);
    EXPECT_NEAR(far.magnitude(), 5.0f, 1e-3f);
}

TEST(Trajectory, VerticalAndHorizontalParts) {
    ExpectNear(Trajectory::GetVerticalVector({3, 4, 5}, kGravity), {0, 4, 0});
    ExpectNear(Trajectory::GetHorizontalVector({3, 4, 5}, kGravity), {3, 0, 5});
}

TEST(Distance, RangeTestsIncludeTheEdge) {
    // A 3-4-5 triangle, so the distance is exactly the limit.
    EXPECT_TRUE(vyr::Distance::IsInRange({0, 0, 0}, {3, 4, 0}, 5.0f));
    EXPECT_FALSE(vyr::Distance::IsInRange({0, 0, 0}, {3, 4, 0}, 4.99f));
    // The limit is already squared: a distance of 2 is compared as 4.
    EXPECT_TRUE(vyr::Distance::IsInSqrRange({1, 1, 1}, {1, 1, 3}, 4.0f));
    EXPECT_FALSE(vyr::Distance::IsInSqrRange({1, 1, 1}, {1, 1, 3}, 3.9f));
}

TEST(Point3D, KeptBehaviours) {
    vyr::Point3D p(1, 2, 3);
    EXPECT_TRUE(p.NotEquals(vyr::Point3D(4, 5, 6)));
    EXPECT_FALSE(p.NotEquals(vyr::Point3D(1, 5, 6)));
    ExpectNear(p.ToVector3({0.5f, 0.5f, 2.0f}), {1.5f, 2.5f, 6.0f});
    p.Set(7, 8, 9);
    EXPECT_EQ(p.z, 9);
    ExpectNear(vyr::Directional::ToVector(vyr::Direction::Left), {-1, 0, 0});
    ExpectNear(vyr::Directional::ToVector(vyr::Direction::Up), {0, 1, 0});
    ExpectNear(vyr::Directional::ToVector(vyr::Direction::Invalid), {0, 0, 0});
}

} // namespace
