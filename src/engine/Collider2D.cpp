#include "engine/Collider2D.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// OnEnable and OnDisable live with the physics scene (Physics2D.cpp).

void Collider2D::Place(const Transform& placed) const {
    const std::uint64_t version = placed.worldVersion();
    if (version != placement_.version) {
        placement_.version = version;
        const Vector3 scale = placed.lossyScale();
        const Quaternion turn = placed.rotation();
        const auto same = [](const auto& u, const auto& v) { return std::memcmp(&u, &v, sizeof(u)) == 0; };
        if (!placement_.turnKnown || !same(scale, placement_.scale) || !same(turn, placement_.rotation)) {
            NoteTurn(scale, turn);
        }
    }
    placement_.offset = offset;
    placement_.centre = CentreFor(placed);
}

// Out of the way of a moving object's placing, which keeps its scale and rotation.
[[gnu::noinline]] void Collider2D::NoteTurn(Vector3 scale, const Quaternion& turn) const {
    placement_.scale = scale;
    placement_.rotation = turn;
    placement_.turnKnown = true;
    placement_.axisScale = {std::fabs(scale.x), std::fabs(scale.y)};
    placement_.finiteTurn = std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z) &&
                            std::isfinite(turn.x) && std::isfinite(turn.y) && std::isfinite(turn.z) &&
                            std::isfinite(turn.w);
}

Vector2 Collider2D::CentreFor(const Transform& placed) const {
    if (offset.x == 0.0f && offset.y == 0.0f && placement_.finiteTurn) {
        // Without an offset the centre is the kept world position: with finite scales and rotations the
        // sums below add only zeros to it, which can change nothing but the sign of a zero, so a
        // coordinate that is zero takes the sums. Only a root's +0 is safe: its sums are that +0 plus
        // zeros, which stays +0.
        const Vector3 at = placed.position();
        const bool root = placed.parent() == nullptr;
        const auto kept = [root](float coordinate) {
            return coordinate != 0.0f || (root && !std::signbit(coordinate));
        };
        if (kept(at.x) && kept(at.y)) {
            return {at.x, at.y};
        }
    }
    const Vector3 centre = placed.TransformPoint(Vector3(offset.x, offset.y, 0.0f));
    return {centre.x, centre.y};
}

} // namespace engine
