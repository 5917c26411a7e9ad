/*
 * Moves the effect, if it has a transform, before playing it, so the burst starts at the given
 * position.
 */
#include "battle/BurstParticleController.h"

namespace vyr {

void BurstParticleController::HandleBurst(engine::Vector3 position) {
    if (effectTransform) {
        effectTransform->SetPosition(position);
    }
    control->Play();
}

} // namespace vyr
