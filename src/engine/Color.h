/*
 * A plain value of four floats whose operators treat alpha like the other components and never
 * clamp. The blends are built on these operators, so they carry alpha along.
 */
#pragma once

namespace engine {

// A colour with components in [0, 1] (not enforced: blends may go beyond).
struct Color {
    // Settings and records hold colours by their four components.
    static constexpr const char* RecordName = "Color";

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is opaque black, not clear.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // t is clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
    static Color LerpUnclamped(const Color& from, const Color& to, float t);
    // From 8-bit components.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        // 51 becomes 0.2 and 255 becomes 1; values outside 0 to 255 are not limited, so 510 gives
        // 2.
        return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                static_cast<float>(blue) / 255.0f, static_cast<float>(alpha) / 255.0f};
    }

    // Passes the fields themselves, so a visitor taking references can fill the colour as well as
    // read it.
    template <class V>
    void Visit(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// Two opaque colours differ by alpha 0, which is why a blend between them stays opaque.
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Tints one colour by the other: white changes nothing, and two alphas of 0.5 give 0.25.
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Fades alpha too: opaque white times 0.5 has alpha 0.5.
constexpr Color operator*(const Color& x, float s) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
}
constexpr Color operator*(float s, const Color& x) {
    return x * s;
}
// Equal within a small tolerance, as vectors are.
bool operator==(const Color& x, const Color& y);

} // namespace engine
