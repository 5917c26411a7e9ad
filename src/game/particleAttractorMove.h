#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "lib/ScaledCurve.h"

#include <vector>

namespace vyr {

// Pulls the live particles of its system toward a target; particles that reach it die quickly.
class particleAttractorMove : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::Transform> target;
    float speed = 5.0f;
    // An amount of currency maps to a particle count.
    ScaledCurve amountScaler{10.0f, 9500.0f, 50.0f};
    std::vector<engine::Particle> particles;
    int numParticlesAlive = 0;
    engine::Vector3 targetPosition;
    float lifetimeLossOnTarget = 100.0f;
    float targetDistance = 1.0f;

    engine::Transform* Target() const { return target.get(); }
    void FindRequiredComponents();
    void Play();
    void PlayBurst(float amount, engine::Vector3 position);
    void PlayOverTime(float amount, engine::Vector3 position);
    void PlayOverTime(float amount, engine::Vector3 position, engine::Transform* newTarget);
    void FreezeTarget();
    // One pull step of `deltaTime` seconds.
    void Attract(float deltaTime);

protected:
    // After every update, so the particles have moved this frame.
    void LateUpdate() override;
};

} // namespace vyr
