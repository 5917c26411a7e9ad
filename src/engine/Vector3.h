/*
 * The three-component counterpart of Vector2, with implicit conversions both ways so that 2D and
 * 3D code can pass values to each other. Operators work component by component, and the
 * length-based helpers rest on sqrMagnitude. Equality has a tolerance, so code that needs exact
 * change detection has to compare the bits instead, as Transform does.
 */
#pragma once

#include "engine/Vector2.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A 3D vector. Equality is approximate (within 1e-5 in length), as the engine's game code expects.
struct Vector3 {
    static constexpr const char* RecordName = "Vector3";

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // The default z lets a two-number initialiser make a point in the z = 0 plane.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {} // NOLINT: implicit like the engine's own
    // Drops z silently. Because conversions exist in both directions, an operator such as + or ==
    // between a Vector2 and a Vector3 is ambiguous; convert one side explicitly.
    constexpr operator Vector2() const { return {x, y}; }     // NOLINT

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit length, or zero for a vector too short to normalise.
    Vector3 normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(right(), up()) is (0, 0, 1), which is
    // forward(), and swapping them gives back().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    // t is clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // t is not limited here, so values below 0 or above 1 extrapolate beyond a or b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // One critically damped step towards `target` taking about `smoothTime` seconds; `velocity` carries
    // the state from step to step.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Multiplies matching components; Transform combines a parent's and a child's scale this way.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr Vector3& operator-=(Vector3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    constexpr Vector3& operator*=(float s) { return x *= s, y *= s, z *= s, *this; }
    constexpr Vector3& operator/=(float s) { return x /= s, y /= s, z /= s, *this; }

    // The names and their order are what a visitor sees, and the references let it change the
    // components.
    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator*(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator*(float s, Vector3 a) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator/(Vector3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
// Compares the squared distance with 1e-5 squared. A NaN in either vector makes the result false,
// even for a vector compared with itself.
inline bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

inline Vector3 Vector3::normalized() const {
    const float length = magnitude();
    // The threshold keeps a tiny length from blowing rounding noise up into an arbitrary
    // direction.
    return length > 1e-5f ? *this / length : zero();
}

inline Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

inline Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    // Clamping first means that a t of 1.5 gives the same result as 1, so the point stays between
    // a and b.
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

inline float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

} // namespace engine
