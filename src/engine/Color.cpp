/*
 * Blends colours and compares them over all four components.
 */
#include "engine/Color.h"

#include <algorithm>

namespace engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

// The squared differences share one tolerance, about 1e-5 for a single channel; a NaN component
// makes colours unequal.
bool operator==(const Color& x, const Color& y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

} // namespace engine
