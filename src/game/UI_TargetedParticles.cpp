/*
 * Emits currency particles from a given position and hands their destination to the seeker, which
 * does the pulling. Both references are optional, and a missing one skips only its own step.
 */
#include "game/UI_TargetedParticles.h"

#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "game/particleAttractorMove.h"

namespace vyr {

void UI_TargetedParticles::Fire(engine::Vector3 startingPos, engine::Transform* target) {
    Fire(startingPos, target, 1);
}

void UI_TargetedParticles::Fire(engine::Vector3 startingPos, engine::Transform* target, int amount) {
    transform().SetPosition(startingPos);
    if (seeker) {
        // Set before emitting, so the new particles head for this target.
        seeker->target = target;
    }
    if (particles) {
        particles->Emit(amount);
    }
}

void UI_TargetedParticles::PlayOverTime(engine::Vector3 position, engine::Transform* particleTarget,
                                        float amount) {
    if (seeker) {
        // The seeker takes the amount first, then the position.
        seeker->PlayOverTime(amount, position, particleTarget);
    }
}

void UI_TargetedParticles::FreezeTarget() {
    if (seeker) {
        seeker->FreezeTarget();
    }
}

} // namespace vyr
