/*
 * Declares the emitter that pairs a particle system with the component that pulls its particles.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace vyr {

class particleAttractorMove;

// A currency particle emitter whose particles fly to a counter.
class UI_TargetedParticles : public GameBehaviour {
public:
    // Used by Fire for bursts of an exact count.
    engine::Ref<engine::ParticleSystem> particles;
    // Holds the current target; a new call replaces it for particles still in flight too.
    engine::Ref<particleAttractorMove> seeker;

    void Fire(engine::Vector3 startingPos, engine::Transform* target);
    void Fire(engine::Vector3 startingPos, engine::Transform* target, int amount);
    // Here the amount goes through the seeker's scaling curve and becomes an emission rate, not a
    // count.
    void PlayOverTime(engine::Vector3 position, engine::Transform* particleTarget, float amount);
    void FreezeTarget();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
