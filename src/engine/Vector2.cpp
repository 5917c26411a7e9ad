/*
 * Moves between two points, by fraction or by a limited distance.
 */
#include "engine/Vector2.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.magnitude();
    // Returning the target itself avoids rounding drift on arrival; the zero test prevents a
    // division by zero when the step is negative.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

} // namespace engine
