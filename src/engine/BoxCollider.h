#pragma once

#include "engine/Collider.h"
#include "engine/Vector3.h"

namespace engine {

// A box in its object's local space (rotation ignored, as the 2D shapes do).
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds bounds() const override;
};

} // namespace engine
