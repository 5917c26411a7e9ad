/*
 * Steers particles towards a target by editing a copy of them each frame. LateUpdate copies the
 * live particles into a reused buffer, converts the target to the space their positions are in,
 * changes velocities and lifetimes, and writes the buffer back. Along the way it records the
 * nearest offset and distance.
 */
#include "lib/ParticleSeek.h"

#include "engine/Time.h"
#include "lib/DevLog.h"

#include <limits>

namespace vyr {

namespace {

const char* SpaceName(engine::ParticleSystemSimulationSpace space) {
    switch (space) {
    case engine::ParticleSystemSimulationSpace::Local:
        return "Local";
    case engine::ParticleSystemSimulationSpace::World:
        return "World";
    case engine::ParticleSystemSimulationSpace::Custom:
        return "Custom";
    }
    return "Unknown";
}

} // namespace

bool ParticleSeek::TargetInSimulationSpace(engine::Vector3& point) const {
    const engine::ParticleSystem::MainModule& main = particleSystem->main();
    const engine::Vector3 world = target->position();
    switch (main.simulationSpace) {
    case engine::ParticleSystemSimulationSpace::World:
        point = world;
        return true;
    case engine::ParticleSystemSimulationSpace::Local:
        point = transform().InverseTransformPoint(world);
        return true;
    case engine::ParticleSystemSimulationSpace::Custom:
        point = main.customSimulationSpace->InverseTransformPoint(world);
        return true;
    }
    DevLog::LogError(this, "Unsupported simulation space '{0}'.", SpaceName(main.simulationSpace));
    return false;
}

void ParticleSeek::LateUpdate() {
    const auto n = static_cast<std::size_t>(particleSystem->main().maxParticles);
    if (particles.size() < n) {
        particles.resize(n);
    }
    const int c = particleSystem->GetParticles(particles);
    const float step = force * engine::Time::deltaTime();
    engine::Vector3 point;
    // Leaving here skips SetParticles, so the system's particles keep their velocities and
    // lifetimes.
    if (!TargetInSimulationSpace(point)) {
        return;
    }
    constexpr float largest = std::numeric_limits<float>::max();
    // Starting from the largest float lets the first particle at any ordinary distance become the
    // nearest. With no live particles these values remain.
    minDistance = {largest, largest, largest};
    mag = largest;
    for (int i = 0; i < c; ++i) {
        engine::Particle& particle = particles[static_cast<std::size_t>(i)];
        diff = point - particle.position;
        const float distance = diff.magnitude();
        if (distance < mag) {
            minDistance = diff;
            mag = distance;
        }
        // The comparison is strict, so a dieDistance of 0 kills none.
        if (dieDistance >= 0.0f && distance < dieDistance) {
            particle.remainingLifetime = -1.0f;
        }
        // Normalising makes the pull equal at every distance: force 10 and a frame of 0.02 s add
        // 0.2 to the speed towards the target.
        particle.velocity += diff.normalized() * step;
    }
    particleSystem->SetParticles(particles, c);
}

} // namespace vyr
