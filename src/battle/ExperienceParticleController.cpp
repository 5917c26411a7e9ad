/*
 * Takes a star from the pool, places and links it before showing it, and returns null when the
 * pool yields none.
 */
#include "battle/ExperienceParticleController.h"

#include "engine/GameObject.h"

namespace vyr {

ExperienceStarScript* ExperienceParticleController::Spawn(engine::Vector3 position) {
    ExperienceStarScript* star = Activate();
    if (star == nullptr) {
        return nullptr;
    }
    star->transform().SetPosition(position);
    star->controller = this;
    star->Initialize(*this);
    star->gameObject().SetActive(true);
    return star;
}

} // namespace vyr
