#pragma once

#include "engine/DesignerEvent.h"
#include "engine/RaycastHit.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

namespace engine {
class Camera;
class Collider;
class Transform;
} // namespace engine

namespace vyr {

// Turns a touch on a collider into world positions: in pointer mode the press and release points, in
// joystick mode a stick that pulls its press marker after the finger.
class WorldPosFromClick : public GameBehaviour {
public:
    engine::Ref<engine::Camera> rayCaster;
    engine::Ref<engine::Collider> hitMe;
    float distance = 1000.0f;
    engine::Ref<engine::Transform> mousePointDown;
    engine::Ref<engine::Transform> mousePointUp;
    engine::Ref<engine::Transform> joystickGoal;
    bool isJoystick = false;
    engine::Ref<engine::Transform> joystickRotation;
    engine::Vector3 joystickDirection;
    float joystickDistanceMax = 0.0f;
    float joystickMoveSpeed = 0.0f;
    engine::DesignerEvent<engine::Vector3> onHit;
    engine::DesignerEvent<engine::Vector3> onDown;
    engine::DesignerEvent<engine::Vector3> onUp;
    engine::RaycastHit hitInfo;

    bool useJoystick() const { return isJoystick; }
    void SetUseJoystick(bool value);
    // In pointer mode the release marker hides.
    void SwitchMode(bool useJoystick);
    // In pointer mode the press marker hides.
    void ReleaseTarget();

protected:
    void OnInitialize() override;
    void Update() override;

private:
    bool RayHit();
    void UpdatePointer();
    void UpdateJoystick();
};

} // namespace vyr
