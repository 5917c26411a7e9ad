#pragma once

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"

namespace engine {

class Rigidbody;

// A 3D shape placed by its object's transform. There is no 3D physics scene: colliders carry their
// shape and body for the scripts that ask (bounds, the attached body, collision reports).
class Collider : public Behaviour {
public:
    bool isTrigger = false;

    // The world box around the shape.
    virtual Bounds bounds() const = 0;
    // The body on its own object or the nearest parent; null without one.
    Rigidbody* attachedRigidbody() const;
    // The ray meets the shape's world box within maxDistance (while the collider is enabled).
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance);
};

} // namespace engine
