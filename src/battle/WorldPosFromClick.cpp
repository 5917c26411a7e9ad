/*
 * Casts a ray from the camera through the mouse position onto one collider and reports the hit in
 * pointer or joystick mode, chosen each frame in Update. Both modes keep state in the
 * mousePointDown marker: its position is the release point in one and the stick's centre in the
 * other.
 */
#include "battle/WorldPosFromClick.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace vyr {

namespace {

void Show(const engine::Ref<engine::Transform>& marker, bool visible) {
    if (marker) {
        marker->gameObject().SetActive(visible);
    }
}

void ShowAt(const engine::Ref<engine::Transform>& marker, engine::Vector3 position) {
    if (marker) {
        marker->gameObject().SetActive(true);
        marker->SetPosition(position);
    }
}

} // namespace

void WorldPosFromClick::SetUseJoystick(bool value) {
    isJoystick = value;
    SwitchMode(value);
}

void WorldPosFromClick::SwitchMode(bool useJoystick) {
    if (!useJoystick) {
        Show(mousePointUp, false);
    }
}

void WorldPosFromClick::ReleaseTarget() {
    if (!isJoystick) {
        Show(mousePointDown, false);
    }
}

void WorldPosFromClick::OnInitialize() {
    joystickDirection = engine::Vector3();
    SwitchMode(isJoystick);
}

// Only hitMe is tested, so other colliders in front don't block the ray. Callers use hitInfo only
// after a true result.
bool WorldPosFromClick::RayHit() {
    if (!rayCaster || !hitMe) {
        return false;
    }
    return hitMe->Raycast(rayCaster->ScreenPointToRay(engine::Input::mousePosition()), hitInfo, distance);
}

void WorldPosFromClick::Update() {
    if (!IsRunning()) {
        return;
    }
    if (isJoystick) {
        UpdateJoystick();
    } else {
        UpdatePointer();
    }
}

void WorldPosFromClick::UpdatePointer() {
    if (engine::Input::GetMouseButton(0) && RayHit()) {
        Show(mousePointUp, false);
        ShowAt(mousePointDown, hitInfo.point);
        // On the press frame onDown comes before onHit; onHit then repeats on each held frame that
        // hits.
        if (engine::Input::GetMouseButtonDown(0)) {
            onDown.Invoke(hitInfo.point);
        }
        onHit.Invoke(hitInfo.point);
    }
    if (engine::Input::GetMouseButtonUp(0) && mousePointDown) {
        // Uses the marker instead of a new ray, so letting go off the collider still reports the
        // last point hit.
        const engine::Vector3 released = mousePointDown->position();
        // The down marker is hidden only when there is an up marker to replace it.
        if (mousePointUp) {
            ShowAt(mousePointUp, released);
            Show(mousePointDown, false);
        }
        onUp.Invoke(released);
    }
}

void WorldPosFromClick::UpdateJoystick() {
    if (engine::Input::GetMouseButtonDown(0)) {
        Show(mousePointDown, true);
        if (RayHit()) {
            onHit.Invoke(hitInfo.point);
            ShowAt(mousePointDown, hitInfo.point);
        }
    }
    if (engine::Input::GetMouseButton(0)) {
        if (RayHit() && mousePointDown) {
            ShowAt(joystickGoal, hitInfo.point);
            joystickDirection = hitInfo.point - mousePointDown->position();
            const float length = joystickDirection.magnitude();
            // Very short pulls leave the rotation alone, though the goal and direction above are
            // already updated.
            if (length > 0.1f) {
                if (joystickRotation) {
                    Show(joystickRotation, true);
                    joystickRotation->SetRotation(engine::Quaternion::LookRotation(joystickDirection));
                }
                // Beyond the limit the centre trails after the pointer. With a limit of 2, a speed
                // of 3 and a 0.1 second frame, it moves 0.6 units.
                if (length > joystickDistanceMax) {
                    mousePointDown->SetPosition(mousePointDown->position() +
                                                joystickDirection.normalized() * joystickDistanceMax *
                                                    joystickMoveSpeed * engine::Time::deltaTime());
                }
            }
        }
        // Leaving here keeps the markers up while the button is held.
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        joystickDirection = engine::Vector3();
    } else {
        // Skipped on the release frame, so the up marker is hidden only from the next idle frame
        // on.
        Show(mousePointUp, false);
    }
    Show(mousePointDown, false);
    Show(joystickRotation, false);
}

} // namespace vyr
