#include "engine/Collider2D.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// OnEnable and OnDisable live with the physics scene (Physics2D.cpp).

Vector2 Collider2D::worldCenter() const {
    return Placed().centre;
}

// Kept while the transform's world values and the offset keep their bits: the sums would come out the same.
const Collider2D::Placement& Collider2D::Placed() const {
    const Transform& placed = transform();
    const std::uint64_t version = placed.worldVersion();
    if (version != placement_.version) {
        placement_.version = version;
        placement_.offset = offset;
        placement_.centre = CentreFor(placed);
        const Vector3 scale = placed.lossyScale();
        placement_.axisScale = {std::fabs(scale.x), std::fabs(scale.y)};
    } else if (std::memcmp(&offset, &placement_.offset, sizeof(Vector2)) != 0) {
        placement_.offset = offset;
        placement_.centre = CentreFor(placed);
    }
    return placement_;
}

Vector2 Collider2D::CentreFor(const Transform& placed) const {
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
    return Placed().axisScale;
}

float Collider2D::ScaleFactor() const {
    const Vector2 scale = AxisScale();
    return std::max(scale.x, scale.y);
}

} // namespace engine
