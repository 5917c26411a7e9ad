#include "engine/Collider2D.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// OnEnable and OnDisable live with the physics scene (Physics2D.cpp).

void Collider2D::Place(const Transform& placed) const {
    if (placed.worldVersion() != placement_.version) {
        placement_.version = placed.worldVersion();
        const Vector3 scale = placed.lossyScale();
        placement_.axisScale = {std::fabs(scale.x), std::fabs(scale.y)};
    }
    placement_.offset = offset;
    placement_.centre = CentreFor(placed);
}

Vector2 Collider2D::CentreFor(const Transform& placed) const {
    if (offset.x == 0.0f && offset.y == 0.0f) {
        // Without an offset the centre is the kept world position: with finite scales and rotations the
        // sums below add only zeros to it, which can change nothing but the sign of a zero, so a
        // coordinate that is zero takes the sums. Only a root's +0 is safe: its sums are that +0 plus
        // zeros, which stays +0.
        const Vector3 at = placed.position();
        const Vector3 scale = placed.lossyScale();
        const Quaternion turn = placed.rotation();
        const bool root = placed.parent() == nullptr;
        const auto kept = [root](float coordinate) {
            return coordinate != 0.0f || (root && !std::signbit(coordinate));
        };
        if (kept(at.x) && kept(at.y) && std::isfinite(scale.x) && std::isfinite(scale.y) &&
            std::isfinite(scale.z) && std::isfinite(turn.x) && std::isfinite(turn.y) &&
            std::isfinite(turn.z) && std::isfinite(turn.w)) {
            return {at.x, at.y};
        }
    }
    const Vector3 centre = placed.TransformPoint(Vector3(offset.x, offset.y, 0.0f));
    return {centre.x, centre.y};
}

} // namespace engine
