#pragma once

#include "engine/Vector2.h"

namespace engine {

class Collider2D;

// One hit of a 2D ray: the collider, where and how far along the ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    // The distance as a fraction of the ray's length (0 for an unbounded ray).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
