#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

namespace vyr {

// Reshapes a particle system's emitter.
class SetParticleShapeRadius : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ParticleSystem> system;

    void SetRadius(float radius) { system->shape().radius = radius; }
    // The part of the radius, from the rim inwards, that particles start in.
    void SetRadiusThickness(float thick) { system->shape().radiusThickness = thick; }
};

} // namespace vyr
