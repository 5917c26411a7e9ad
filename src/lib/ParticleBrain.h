#pragma once

#include "engine/Color.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace vyr {

// Code-side handle on a particle system that effect starters play bursts with.
class ParticleBrain {
public:
    explicit ParticleBrain(engine::ParticleSystem& sys);
    virtual ~ParticleBrain() = default;
    ParticleBrain(const ParticleBrain&) = default;
    ParticleBrain& operator=(const ParticleBrain&) = default;

    engine::Ref<engine::ParticleSystem> system;
    engine::Ref<engine::Transform> transform;

    engine::ParticleSystem::MainModule& main() const { return system->main(); }

    // World space, no automatic play, stopped: nothing shows until it is played, and particles stay
    // where they were emitted when the effect moves on.
    virtual void SetupForBursting();

    engine::MinMaxGradient StartGradient() const { return main().startColor; }
    void SetStartGradient(const engine::MinMaxGradient& gradient) { main().startColor = gradient; }
    engine::Color StartColor() const { return main().startColor.color; }
    // Replaces the start colour by this one colour.
    void SetStartColor(const engine::Color& color) { main().startColor = engine::MinMaxGradient(color); }
};

} // namespace vyr
