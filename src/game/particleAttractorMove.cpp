/*
 * Moves live particles toward a target each frame and shortens their life once they are near it.
 * The play methods place the system and start emission; LateUpdate then runs Attract, which copies
 * the particles out, edits them and writes them back.
 */
#include "game/particleAttractorMove.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cmath>
#include <span>

namespace vyr {

void particleAttractorMove::FindRequiredComponents() {
    particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
}

void particleAttractorMove::Play() {
    if (particleSystem) {
        particleSystem->Play();
    }
}

void particleAttractorMove::PlayBurst(float amount, engine::Vector3 position) {
    if (!particleSystem) {
        return;
    }
    particleSystem->transform().SetPosition(position);
    // Rounds the curve's result to the nearest whole particle, halves away from zero: 2.5 emits 3.
    particleSystem->Emit(static_cast<int>(std::lround(amountScaler.Evaluate(amount))));
}

void particleAttractorMove::PlayOverTime(float amount, engine::Vector3 position) {
    if (!particleSystem) {
        return;
    }
    particleSystem->transform().SetPosition(position);
    // The same curve as for a burst, but read as particles per second and not rounded.
    particleSystem->emission().rateOverTime = amountScaler.Evaluate(amount);
    particleSystem->Play();
}

void particleAttractorMove::PlayOverTime(float amount, engine::Vector3 position,
                                         engine::Transform* newTarget) {
    // A null target is accepted and leaves the particles without a pull.
    target = newTarget;
    PlayOverTime(amount, position);
}

void particleAttractorMove::FreezeTarget() {
    if (target) {
        // The last position is saved before the reference is dropped, since it can't be read
        // afterwards.
        targetPosition = target->position();
        target.reset();
    }
}

void particleAttractorMove::LateUpdate() {
    Attract(engine::Time::deltaTime());
}

void particleAttractorMove::Attract(float deltaTime) {
    // Both values scale with time: at the default speed of 5 and a 0.02 s frame, a particle moves
    // 0.1 units and, when near, loses 2 s of life.
    const float step = speed * deltaTime;
    const float loss = lifetimeLossOnTarget * deltaTime;
    if (!particleSystem || !particleSystem->isPlaying()) {
        return;
    }
    const auto capacity = static_cast<std::size_t>(particleSystem->main().maxParticles);
    // The buffer only grows, so it is not allocated anew each frame; entries past
    // numParticlesAlive are stale.
    if (particles.size() < capacity) {
        particles.resize(capacity);
    }
    numParticlesAlive = particleSystem->GetParticles(std::span<engine::Particle>(particles));
    if (target) {
        targetPosition = target->position();
    }
    for (int i = 0; i < numParticlesAlive; ++i) {
        engine::Particle& particle = particles[static_cast<std::size_t>(i)];
        if (!target || particle.remainingLifetime <= 0.0f) {
            continue;
        }
        particle.position = engine::Vector3::MoveTowards(particle.position, targetPosition, step);
        // Measured after the move, so a particle that arrives in this step starts losing life at
        // once.
        if (engine::Vector3::Distance(particle.position, targetPosition) < targetDistance) {
            particle.remainingLifetime -= loss;
        }
    }
    particleSystem->SetParticles(std::span<const engine::Particle>(particles), numParticlesAlive);
}

} // namespace vyr
