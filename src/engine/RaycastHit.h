#pragma once

#include "engine/Vector3.h"

namespace engine {

class Collider;

// Where a ray met a 3D collider.
struct RaycastHit {
    Vector3 point;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

} // namespace engine
