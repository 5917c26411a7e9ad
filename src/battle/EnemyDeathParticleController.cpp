/*
 * Moves the effect to the creep and tints it before playing, so the burst starts in the right
 * place and colour.
 */
#include "battle/EnemyDeathParticleController.h"

namespace vyr {

void EnemyDeathParticleController::HandleBurst(EnemyInfo info) {
    if (effectTransform) {
        effectTransform->SetPosition(info.position);
    }
    if (particleBrain) {
        particleBrain->SetStartColor(info.color);
    }
    control->Play();
}

} // namespace vyr
