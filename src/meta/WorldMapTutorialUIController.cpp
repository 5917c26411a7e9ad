/*
 * Keeps the tutorial pointer over a world target. Open stores the target and shows the focus and
 * the hand, LateUpdate projects the target's position to the screen again, and Close clears the
 * target, which also ends the following.
 */
#include "meta/WorldMapTutorialUIController.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tutorial/FocusScript.h"

namespace vyr {

void WorldMapTutorialUIController::Open(engine::Transform* target) {
    currentTarget = target;
    if (focus) {
        focus->ShowFocus();
    }
    if (tutorialHand) {
        tutorialHand->SetActive(true);
    }
    // Placed at once, so that the pointer does not wait for the next LateUpdate at its old
    // position.
    FollowTarget();
}

void WorldMapTutorialUIController::Close() {
    currentTarget = nullptr;
    if (focus) {
        focus->HideFocus();
    }
    if (tutorialHand) {
        tutorialHand->SetActive(false);
    }
}

void WorldMapTutorialUIController::LateUpdate() {
    FollowTarget();
}

void WorldMapTutorialUIController::FollowTarget() {
    if (!currentTarget) {
        return;
    }
    if (const engine::Camera* camera = engine::Camera::main()) {
        transform().SetPosition(camera->WorldToScreenPoint(currentTarget->position()));
    }
}

} // namespace vyr
