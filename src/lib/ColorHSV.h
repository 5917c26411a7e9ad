#pragma once

#include "engine/Color.h"

#include <string>

namespace vyr {

// A colour as hue (degrees; −1 for a grey without hue), saturation, value and alpha (0..1 each).
class ColorHSV {
public:
    static constexpr const char* RecordName = "ColorHSV";

    ColorHSV() = default;
    ColorHSV(float hue, float saturation, float value, float alpha = 1.0f)
        : h(hue), s(saturation), v(value), a(alpha) {}
    explicit ColorHSV(const engine::Color& color);

    float H() const { return h; }
    // The remainder after dividing by 360, sign kept (−30 stays −30, 390 becomes 30).
    void SetH(float hue);
    float S() const { return s; }
    void SetS(float saturation);
    float V() const { return v; }
    void SetV(float value);
    float A() const { return a; }
    void SetA(float alpha);

    // Any hue is read on the circle: 360 is red like 0, −90 is 270.
    engine::Color ToColor() const;
    operator engine::Color() const { return ToColor(); } // NOLINT: converts like a colour
    std::string ToString() const;

    template <class V>
    void Visit(V& visitor) {
        visitor("h", h);
        visitor("s", s);
        visitor("v", v);
        visitor("a", a);
    }

    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    float a = 1.0f;
};

} // namespace vyr
