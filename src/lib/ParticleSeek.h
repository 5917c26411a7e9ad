#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

#include <vector>

namespace vyr {

// Pulls the live particles of a system towards a target after every frame's updates; particles that come
// within dieDistance die.
class ParticleSeek : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    // Units per second squared.
    float force = 10.0f;
    // Negative: particles never die here.
    float dieDistance = 1.0f;
    engine::Ref<engine::ParticleSystem> particleSystem;

    // The offset of the particle handled last, and of the one nearest to the target last frame.
    engine::Vector3 diff;
    engine::Vector3 minDistance;
    float mag = 0.0f;

protected:
    void LateUpdate() override;

private:
    // The target in the particles' simulation space; false (logged) for a space it cannot convert.
    bool TargetInSimulationSpace(engine::Vector3& point) const;

    // Reused; grows only with the system's maximum.
    std::vector<engine::Particle> particles;
};

} // namespace vyr
