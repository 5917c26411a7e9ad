#include "engine/Collider2D.h"

#include "engine/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

// OnEnable and OnDisable live with the physics scene (Physics2D.cpp).

void Collider2D::Place(const Transform& placed) const {
    placed.Refresh();
    if (placed.worldVersion_ != placement_.version) {
        placement_.version = placed.worldVersion_;
        if (!placement_.turnKnown ||
            std::memcmp(&placed.worldScale_, &placement_.scale, sizeof(Vector3)) != 0 ||
            std::memcmp(&placed.worldRotation_, &placement_.rotation, sizeof(Quaternion)) != 0) {
            NoteTurn(placed);
        }
    }
    placement_.offset = offset;
    placement_.centre = CentreFor(placed);
}

// Out of the way of a moving object's placing, which keeps its scale and rotation.
[[gnu::noinline]] void Collider2D::NoteTurn(const Transform& placed) const {
    const Vector3 scale = placed.worldScale_;
    const Quaternion turn = placed.worldRotation_;
    placement_.scale = scale;
    placement_.rotation = turn;
    placement_.turnKnown = true;
    placement_.axisScale = {std::fabs(scale.x), std::fabs(scale.y)};
    placement_.finiteTurn = std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z) &&
                            std::isfinite(turn.x) && std::isfinite(turn.y) && std::isfinite(turn.z) &&
                            std::isfinite(turn.w);
}

// The transform's world values are current (Place refreshed them).
Vector2 Collider2D::CentreFor(const Transform& placed) const {
    // Only an offset of two +0s: one of -0s takes the sums, which give the same bits.
    if (std::bit_cast<std::uint64_t>(offset) == 0 && placement_.finiteTurn) {
        // Without an offset the centre is the kept world position: with finite scales and rotations the
        // sums below add only zeros to it, which can change nothing but the sign of a zero, so a
        // coordinate that is zero takes the sums. Only a root's +0 is safe: its sums are that +0 plus
        // zeros, which stays +0.
        const Vector3& at = placed.worldPosition_;
        constexpr std::uint32_t minusZero = 0x80000000u;
        const bool root = placed.parent() == nullptr;
        const auto kept = [root](float coordinate) {
            const auto bits = std::bit_cast<std::uint32_t>(coordinate);
            return root ? bits != minusZero : (bits & ~minusZero) != 0;
        };
        if (kept(at.x) && kept(at.y)) {
            return {at.x, at.y};
        }
    }
    const Vector3 centre = placed.TransformPoint(Vector3(offset.x, offset.y, 0.0f));
    return {centre.x, centre.y};
}

} // namespace engine
