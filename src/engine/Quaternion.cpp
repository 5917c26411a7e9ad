/*
 * Builds rotations from an axis, a direction or three angles, blends them and reads angles back.
 * Angles come and go in degrees and become radians just around the trigonometry. Euler and
 * eulerAngles rely on the same axis order, so they must change together. RotateTowards takes its
 * fraction from Angle and leaves the blending to Slerp. A quaternion and its negative turn alike,
 * so both Angle and Slerp look past the sign of Dot.
 */
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float radToDeg = 180.0f / std::numbers::pi_v<float>;

// fmod keeps the sign, so -90 gains 360 and becomes 270. A tiny negative such as -0.000001 rounds
// to exactly 360 in that sum, and the last line turns it into 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    const float half = degrees * degToRad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) {
        return identity();
    }
    Vector3 x = Vector3::Cross(upwards, z).normalized();
    if (x.sqrMagnitude() == 0.0f) {
        // Up and forward are parallel: any perpendicular up serves.
        x = Vector3::Cross(std::fabs(z.y) < 0.9f ? Vector3::up() : Vector3::right(), z).normalized();
    }
    const Vector3 y = Vector3::Cross(z, x);
    // The matrix with columns x, y, z, turned into a quaternion.
    const float trace = x.x + y.y + z.z;
    Quaternion q;
    // The branch is chosen so that the divisor s stays away from zero. Facing (0, 0, -1) with up
    // (0, 1, 0) gives trace -1, where w is 0: the y branch gets s = 4 and (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2.0f;
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        const float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2.0f;
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2.0f;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
           AngleAxis(zDegrees, Vector3::forward());
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles below about 0.16 degrees count as 0; RotateTowards tests for that zero before it
    // divides.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * radToDeg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion to = b;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        to = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal rotations have a sine close to zero, so they keep the linear weights and the
    // normalization restores unit length.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    return Quaternion{a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb}
        .normalized();
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    return n > 1e-9f ? Quaternion{x / n, y / n, z / n, w / n} : identity();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle <= 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30 this is a third of the way. Slerp clamps a negative
    // limit to 0, which stays at the start.
    return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // The digits are row and column of the rotation matrix of a unit quaternion. m12 is minus the
    // sine of the pitch, clamped below because rounding past 1 would make asin return NaN.
    const float m12 = 2.0f * (y * z - w * x);
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float pitch = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::fabs(m12) < 0.9999f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: the roll folds into the yaw.
        const float m20 = 2.0f * (x * z - w * y);
        const float m00 = 1.0f - 2.0f * (y * y + z * z);
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * radToDeg), WrapDegrees(yaw * radToDeg), WrapDegrees(roll * radToDeg)};
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}

} // namespace engine
