/*
 * A small value type whose operators work component by component and are mostly constexpr.
 * Length-based helpers build on sqrMagnitude, and both equality and normalized treat very small
 * lengths as nothing. The functions that are neither constexpr nor defined here live in the source
 * file.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector. Equality is approximate (within 1e-5 in length), as the engine's game code expects.
struct Vector2 {
    static constexpr const char* RecordName = "Vector2";

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Comparing squared lengths avoids the square root, as operator== does.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit length, or zero for a vector too short to normalise.
    Vector2 normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // t is clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // A t outside [0, 1] carries on along the line: 1.5 ends half the distance past b.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    // Stops at the target instead of passing it; a negative step moves away from it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr Vector2& operator/=(float s) { return x /= s, y /= s, *this; }

    // Hands each component to the visitor by name and by reference, so a visitor can write as well
    // as read.
    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, Vector2 a) {
    return {a.x * s, a.y * s};
}
// There is no guard for a zero divisor, which gives infinities or NaNs; normalized checks the
// length first.
constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}
// 1e-10 is the square of the 1e-5 tolerance. Such equality is not transitive, so it does not suit
// hashing or exact change detection.
inline bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

inline Vector2 Vector2::normalized() const {
    const float length = magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8).
    return length > 1e-5f ? *this / length : zero();
}

inline float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

} // namespace engine
