/*
 * Computes launch velocities from a start, a target and a gravity vector pointing in any
 * direction. MakeSetup reduces the problem to two dimensions, a horizontal distance and a signed
 * height; each launch formula solves it there and turns the result back into a vector, where
 * subtracting the gravity direction means upward.
 */
#include "lib/Trajectory.h"

#include <cmath>

namespace vyr {

using engine::Vector3;

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kHalfSqrt2 = 0.70710677f;

Vector3 Project(Vector3 v, Vector3 onto) {
    const float sqrLength = Vector3::Dot(onto, onto);
    // Guards the division below; a target straight above or below the start gives such a near-zero
    // vector for the horizontal direction.
    if (sqrLength < 1e-15f) {
        return Vector3::zero();
    }
    return onto * (Vector3::Dot(v, onto) / sqrLength);
}

// What every launch formula starts from.
struct Setup {
    Vector3 u; // horizontal unit vector toward the target
    Vector3 w; // unit vector of gravity
    float d;   // horizontal distance
    float h;   // height of the target, negative below the start
    float g;   // strength of gravity
};

Setup MakeSetup(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase) {
    const Vector3 aToB = targetPosition - startPosition;
    const Vector3 horizontal = Trajectory::GetHorizontalVector(aToB, gravityBase);
    const Vector3 vertical = Trajectory::GetVerticalVector(aToB, gravityBase);
    const float height = vertical.magnitude();
    Setup s;
    s.u = horizontal.normalized();
    s.w = gravityBase.normalized();
    s.d = horizontal.magnitude();
    // A vertical part pointing along gravity means the target is lower than the start, so the
    // height turns negative.
    s.h = Vector3::Dot(vertical, gravityBase) > 0.0f ? -height : height;
    s.g = gravityBase.magnitude();
    return s;
}

Vector3 BySpeed(const Setup& s, float v, bool highArc) {
    const float v2 = v * v;
    // Negative when no arc at this speed reaches the target; the 45 degree defaults then stay in
    // place. With speed 10, gravity 10, distance 8 and height 0 it is 10000 - 6400 = 3600.
    const float discriminant = v2 * v2 - s.g * (s.g * s.d * s.d + 2.0f * v2 * s.h);
    float cosine = kHalfSqrt2;
    float sine = kHalfSqrt2;
    if (discriminant >= 0.0f) {
        const float root = std::sqrt(discriminant);
        // Continuing that example, the root is 60, so the tangent is 160 / 80 = 2 for the high arc
        // (about 63 degrees) and 40 / 80 = 0.5 for the low one (about 27 degrees).
        const float angle = std::atan((highArc ? v2 + root : v2 - root) / (s.g * s.d));
        cosine = std::cos(angle);
        sine = std::sin(angle);
    }
    return s.u * (v * cosine) - s.w * (v * sine);
}

} // namespace

Vector3 Trajectory::GetVerticalVector(Vector3 AtoB, Vector3 gravityBase) {
    return Project(AtoB, gravityBase);
}

Vector3 Trajectory::GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase) {
    // The double cross product gives a vector at right angles to gravity, in the plane that holds
    // AtoB and gravity.
    return Project(AtoB, Vector3::Cross(gravityBase, Vector3::Cross(AtoB, gravityBase)));
}

Vector3 Trajectory::HitTargetAtTime(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                    float timeToTarget) {
    const Setup s = MakeSetup(startPosition, targetPosition, gravityBase);
    const float t = timeToTarget;
    // The upward part must cover the height and also make up for the fall of g * t * t / 2 during
    // the flight; timeToTarget must not be zero.
    return s.u * (s.d / t) - s.w * ((s.h + t * t * s.g / 2.0f) / t);
}

Vector3 Trajectory::HitTargetByAngle(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                     float limitAngle) {
    if (limitAngle == 90.0f || limitAngle == -90.0f) {
        return Vector3::zero();
    }
    const Setup s = MakeSetup(startPosition, targetPosition, gravityBase);
    const float a = limitAngle * kDegToRad;
    const float tangent = std::tan(a);
    // A steeper slope to the target than the launch line would make the divisor under the root
    // below negative.
    if (s.h / s.d > tangent) {
        return Vector3::zero();
    }
    // This is only the horizontal part of the speed, hence the division by the cosine below. At 45
    // degrees with distance 10, height 0 and gravity 10 it is about 7.07, for a launch speed of
    // 10.
    const float speed = std::sqrt((s.d * s.d * s.g / 2.0f) / (s.d * tangent - s.h));
    return (s.u * std::cos(a) - s.w * std::sin(a)) * (speed / std::cos(a));
}

Vector3 Trajectory::HitTargetBySpeedMin(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                        float launchSpeed) {
    return BySpeed(MakeSetup(startPosition, targetPosition, gravityBase), launchSpeed, false);
}

Vector3 Trajectory::HitTargetBySpeedMax(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                        float launchSpeed) {
    return BySpeed(MakeSetup(startPosition, targetPosition, gravityBase), launchSpeed, true);
}

} // namespace vyr
