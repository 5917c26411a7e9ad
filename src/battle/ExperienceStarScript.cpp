/*
 * Forwards the flight target to the stalker if there is one, and hands a star back to its pool
 * before hiding it.
 */
#include "battle/ExperienceStarScript.h"

#include "battle/ExperienceParticleController.h"
#include "engine/GameObject.h"
#include "lib/Stalker.h"

namespace vyr {

void ExperienceStarScript::SetTarget(engine::Transform* target) {
    if (stalker) {
        stalker->target = target;
    }
}

void ExperienceStarScript::Deactivate() {
    if (controller) {
        controller->Deactivate(*this, false);
    }
    gameObject().SetActive(false);
}

} // namespace vyr
