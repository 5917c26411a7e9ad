/*
 * Applies Stalker's movement to a rigid body by reading the body's position and calling
 * UpdateMovement from FixedUpdate instead of LateUpdate.
 */
#include "lib/StalkerRigidbody.h"

namespace vyr {

engine::Vector3 StalkerRigidbody::position() const {
    return rigidbody->position();
}

void StalkerRigidbody::SetPosition(engine::Vector3 value) {
    if (movementType != MovementType::Instant) {
        rigidbody->MovePosition(value);
    } else {
        transform().SetPosition(value);
    }
}

void StalkerRigidbody::FixedUpdate() {
    UpdateMovement();
}

} // namespace vyr
