/*
 * Steps a point towards a target, either by a fixed distance or with a damped velocity that the
 * caller keeps between calls.
 */
#include "engine/Vector3.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = delta.magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    // Limits the gap that drives the step: a maxSpeed of 10 over 0.5 seconds allows 5 units, and
    // goal then lies that far from current instead of at the target.
    const float maxChange = maxSpeed * smoothTime;
    if (change.sqrMagnitude() > maxChange * maxChange) {
        change = change.normalized() * maxChange;
    }
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = goal + (change + temp) * decay;
    // Never overshoot the target.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        // output already equals target, so the velocity becomes zero; the floor on deltaTime
        // avoids 0 / 0.
        velocity = (output - target) / std::max(deltaTime, 1e-6f);
    }
    return output;
}

} // namespace engine
