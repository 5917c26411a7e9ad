/*
 * Computes the world box from the transformed centre and the absolute scaled size, so a mirrored
 * object still gets positive extents.
 */
#include "engine/BoxCollider.h"

#include "engine/Transform.h"

#include <cmath>

namespace engine {

Bounds BoxCollider::bounds() const {
    const Vector3 scale = transform().lossyScale();
    const Vector3 worldSize{std::abs(size.x * scale.x), std::abs(size.y * scale.y),
                            std::abs(size.z * scale.z)};
    return Bounds(transform().TransformPoint(center), worldSize);
}

} // namespace engine
