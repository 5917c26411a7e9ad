/*
 * Finds a collider's body by walking up the parents, and tests rays against the world box rather
 * than the exact shape.
 */
#include "engine/Collider.h"

#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
        if (Rigidbody* body = at->gameObject().GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

// `hitInfo` is written only on a hit.
bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) {
    float distance = 0.0f;
    // `distance` is compared last because the box test fills it.
    if (!enabled() || !bounds().IntersectRay(ray, distance) || distance > maxDistance) {
        return false;
    }
    hitInfo.point = ray.GetPoint(distance);
    hitInfo.distance = distance;
    hitInfo.collider = this;
    return true;
}

} // namespace engine
