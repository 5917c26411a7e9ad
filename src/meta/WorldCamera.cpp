/*
 * Moves the map camera in x and y, at once or as a glide. MoveToPosition records a glide's ends
 * and start time, and Update advances it until it is done.
 */
#include "meta/WorldCamera.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace vyr {

void WorldCamera::MoveToPosition(const engine::Transform& target, bool snap) {
    const engine::Vector3 own = position();
    const engine::Vector3 to{target.position().x, target.position().y, own.z};
    if (snap) {
        SetPosition(to);
        startPoint = to;
        return;
    }
    if (isMoving) {
        return;
    }
    startPoint = own;
    endPoint = to;
    startTime = engine::Time::time();
    isMoving = true;
}

void WorldCamera::Move(engine::Vector3 displacement) {
    const engine::Vector3 own = position();
    SetPosition({own.x + displacement.x, own.y + displacement.y, own.z});
}

void WorldCamera::Update() {
    if (!isMoving) {
        return;
    }
    // With a speed of 2, t is 0.5 after a quarter of a second and 1 after half a second.
    const float t = (engine::Time::time() - startTime) * movementSpeed;
    SetPosition(engine::Vector3::Lerp(startPoint, endPoint, movementCurve.Evaluate(t)));
    // Tested after the move, so the frame that reaches the end still places the camera.
    if (t >= 1.0f) {
        isMoving = false;
    }
}

} // namespace vyr
