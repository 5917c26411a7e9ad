#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"

namespace engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// A 3D body: a stand-in without collisions. A non-kinematic body moves by its velocity, and falls with
// the world's gravity when `useGravity`, once per fixed step; forces change the velocity at once.
class Rigidbody : public MonoBehaviour {
public:
    static constexpr Vector3 gravity() { return {0.0f, -9.81f, 0.0f}; }

    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    Vector3 velocity;

    // The body's world position (its transform's).
    Vector3 position() const;
    void SetPosition(Vector3 value);
    // The physics' interpolated move; without a simulation between steps it lands at once.
    void MovePosition(Vector3 value) { SetPosition(value); }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Pushes away from `center`, weaker with distance and nothing beyond `radius` (a radius of 0 or
    // less reaches everywhere at full strength).
    void AddExplosionForce(float explosionForce, Vector3 center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

protected:
    void FixedUpdate() override;
};

} // namespace engine
