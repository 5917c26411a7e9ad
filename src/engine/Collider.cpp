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

} // namespace engine
