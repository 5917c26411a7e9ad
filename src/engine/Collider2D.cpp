#include "engine/Collider2D.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// OnEnable and OnDisable live with the physics scene (Physics2D.cpp).

Vector2 Collider2D::worldCenter() const {
    const Transform& placed = transform();
    if (offset.x == 0.0f && offset.y == 0.0f) {
        // Without an offset the centre is the kept world position: with finite scales and rotations the
        // sums below add only zeros to it, which can change nothing but the sign of a zero, so a
        // coordinate that is zero takes the sums.
        const Vector3 at = placed.position();
        const Vector3 scale = placed.lossyScale();
        const Quaternion turn = placed.rotation();
        if (at.x != 0.0f && at.y != 0.0f && std::isfinite(scale.x) && std::isfinite(scale.y) &&
            std::isfinite(scale.z) && std::isfinite(turn.x) && std::isfinite(turn.y) &&
            std::isfinite(turn.z) && std::isfinite(turn.w)) {
            return {at.x, at.y};
        }
    }
    const Vector3 centre = placed.TransformPoint(Vector3(offset.x, offset.y, 0.0f));
    return {centre.x, centre.y};
}

Vector2 Collider2D::AxisScale() const {
    const Vector3 scale = transform().lossyScale();
    return {std::fabs(scale.x), std::fabs(scale.y)};
}

float Collider2D::ScaleFactor() const {
    const Vector2 scale = AxisScale();
    return std::max(scale.x, scale.y);
}

} // namespace engine
