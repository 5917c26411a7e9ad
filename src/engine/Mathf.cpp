/*
 * Float helpers for tolerant comparison, clamping, interpolation and stepping, where the clamped
 * forms build on the plain ones.
 */
#include "engine/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Mathf::Approximately(float a, float b) {
    // For 1000 the tolerance is 0.001. The comparison is strict, so the Epsilon floor is what lets
    // 0 equal 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // The test avoids dividing by zero. Reversed ends work: a = 10, b = 0, value = 2.5 gives -7.5
    // / -10 = 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Snapping prevents overshoot: from 9 towards 10 with a step of 3 gives 10, not 12.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace engine
