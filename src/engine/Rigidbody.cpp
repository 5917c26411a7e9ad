/*
 * Integrates a body's motion: forces change the velocity, and FixedUpdate turns velocity into a
 * new transform position. Forces also add velocity to a kinematic body, but FixedUpdate does not
 * move it.
 */
#include "engine/Rigidbody.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(Vector3 value) {
    transform().SetPosition(value);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // The lower bound keeps the divisions finite for a mass of 0 or less. With mass 2 and a step
    // of 0.02, a force of 10 adds 0.1 as Force and 5 as Impulse.
    const float safeMass = std::max(mass, 1e-7f);
    switch (mode) {
    case ForceMode::Force:
        velocity += force * (Time::fixedDeltaTime() / safeMass);
        break;
    case ForceMode::Acceleration:
        velocity += force * Time::fixedDeltaTime();
        break;
    case ForceMode::Impulse:
        velocity += force / safeMass;
        break;
    case ForceMode::VelocityChange:
        velocity += force;
        break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // Lowering the origin tilts the push upwards; distance and falloff are measured from the
    // lowered point too.
    const Vector3 origin = center - Vector3::up() * upwardsModifier;
    const Vector3 away = position() - origin;
    const float distance = away.magnitude();
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // With radius 10, a body 4 away gets 0.6 of the force and one 10 away gets none.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const Vector3 direction = distance > 0.0f ? away / distance : Vector3::up();
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::FixedUpdate() {
    if (isKinematic) {
        return;
    }
    const float step = Time::fixedDeltaTime();
    // Gravity comes before the move, so this step's fall already counts in the new position.
    if (useGravity) {
        velocity += gravity() * step;
    }
    SetPosition(position() + velocity * step);
}

} // namespace engine
