/*
 * Holds a target and, in LateUpdate, places the marker at that target's projected screen position.
 */
#include "meta/StageIndicator.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace vyr {

void StageIndicator::SetTarget(engine::Transform* target) {
    currentTarget = target;
    if (target != nullptr) {
        gameObject().SetActive(true);
    }
}

void StageIndicator::LateUpdate() {
    // SetTarget with null only drops the target; the hiding happens here at the next LateUpdate.
    if (!currentTarget) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (const engine::Camera* camera = engine::Camera::main()) {
        transform().SetPosition(camera->WorldToScreenPoint(currentTarget->position()));
    }
}

} // namespace vyr
