/*
 * Converts between RGB and hue, saturation and value, with alpha carried along unchanged. The
 * constructor stores a hue of -1 with zero saturation for greys, and ToColor tests the saturation
 * first, so that marker is not read as an angle.
 */
#include "lib/ColorHSV.h"

#include "engine/Mathf.h"
#include "lib/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace vyr {

ColorHSV::ColorHSV(const engine::Color& color) : a(color.a) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    v = max;
    // Black and greys leave here because the divisions below need a nonzero maximum and a nonzero
    // spread.
    if (engine::Mathf::Approximately(max, 0.0f) || engine::Mathf::Approximately(min, max)) {
        h = -1.0f;
        s = 0.0f;
        return;
    }
    s = (max - min) / max;
    const float d = max - min;
    float x = 0.0f;
    // The strongest channel sets the base sector and the other two shift it by up to one. For (1,
    // 0, 0.5), x is -0.5 and the hue -30, which wraps to 330.
    if (color.r == max) {
        x = (color.g - color.b) / d;
    } else if (color.g == max) {
        x = 2.0f + (color.b - color.r) / d;
    } else {
        x = 4.0f + (color.r - color.g) / d;
    }
    h = 60.0f * x;
    if (h < 0.0f) {
        h += 360.0f;
    }
}

void ColorHSV::SetH(float hue) {
    h = std::fmod(hue, 360.0f);
}

void ColorHSV::SetS(float saturation) {
    s = engine::Mathf::Clamp01(saturation);
}

void ColorHSV::SetV(float value) {
    v = engine::Mathf::Clamp01(value);
}

void ColorHSV::SetA(float alpha) {
    a = engine::Mathf::Clamp01(alpha);
}

engine::Color ColorHSV::ToColor() const {
    if (s == 0.0f) {
        return {v, v, v, a};
    }
    // On the circle first: a hue of 360 (or a negative one) would otherwise pick the wrong sector.
    float hue = std::fmod(h, 360.0f);
    if (hue < 0.0f) {
        hue += 360.0f;
    }
    // Adding 360 to a tiny negative hue can round to exactly 360 in float, which belongs in sector
    // 0.
    if (hue >= 360.0f) {
        hue = 0.0f;
    }
    // Splits the hue into a 60-degree sector and the position within it. Hue 90 at full saturation
    // and value gives i = 1, f = 0.5, p = 0 and q = 0.5, so the result is (0.5, 1, 0).
    const float x = hue / 60.0f;
    const float i = std::floor(x);
    const float f = x - i;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (static_cast<int>(i)) {
    case 0:
        return {v, t, p, a};
    case 1:
        return {q, v, p, a};
    case 2:
        return {p, v, t, a};
    case 3:
        return {p, q, v, a};
    case 4:
        return {t, p, v, a};
    default:
        return {v, p, q, a};
    }
}

std::string ColorHSV::ToString() const {
    return TextFormat::FormatWith(TextFormat::Invariant(),
                                  "h: {0:0.00}, s: {1:0.00}, v: {2:0.00}, a: {3:0.00}", h, s, v, a);
}

} // namespace vyr
