/*
 * Sets a random world rotation at start when atStart is on, or whenever RotateNow is called or
 * invoked by its registered name.
 */
#include "lib/RandomRotation.h"

#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <cmath>

namespace vyr {

RandomRotation::RandomRotation() {
    RegisterInvokable("RotateNow", &RandomRotation::RotateNow);
}

void RandomRotation::Start() {
    if (atStart) {
        RotateNow();
    }
}

void RandomRotation::RotateNow() {
    transform().SetRotation(UniformRotation());
}

engine::Quaternion RandomRotation::UniformRotation() {
    // Shoemake's method: three uniform draws give a uniform unit quaternion.
    const float u1 = engine::Random::Value();
    const float u2 = engine::Random::Value() * 2.0f * engine::Mathf::PI;
    const float u3 = engine::Random::Value() * 2.0f * engine::Mathf::PI;
    // The squares of a and b sum to 1, which makes the quaternion unit length: u1 = 0.25 gives a
    // of about 0.866 and b = 0.5. The final normalizing only removes rounding error.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return engine::Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3))
        .normalized();
}

} // namespace vyr
