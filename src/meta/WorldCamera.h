#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "meta/WorldBehaviour.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace vyr {

// The map camera: snaps or glides (on engine time, eased by its curve) onto an island.
class WorldCamera : public WorldBehaviour {
public:
    // Moves per second: 2 makes a glide last half a second.
    float movementSpeed = 2.0f;
    engine::AnimationCurve movementCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 startPoint;
    engine::Vector3 endPoint;
    float startTime = 0.0f;
    bool isMoving = false;
    // Turns the finger's screen points into world points while the map is dragged.
    engine::Ref<engine::Camera> activeCamera;

    // A glide asked for while one runs is ignored; a snap moves the camera (a running glide goes on from
    // there). The camera keeps its own z.
    void MoveToPosition(const engine::Transform& target, bool snap);
    void Move(engine::Vector3 displacement);
    bool IsMoving() const { return isMoving; }

protected:
    void OnInitialize() override {}
    void Update() override;
};

} // namespace vyr
