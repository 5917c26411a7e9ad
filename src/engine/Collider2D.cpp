#include "engine/Collider2D.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// OnEnable and OnDisable live with the physics scene (Physics2D.cpp).

Vector2 Collider2D::worldCenter() const {
    const Vector3 centre = transform().TransformPoint(Vector3(offset.x, offset.y, 0.0f));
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
