/*
 * These tests check a component that pulls the particles of a system towards a target, ends those
 * that come near it and publishes the smallest offset it measured. The fixture puts the system and
 * the component on one object at the origin and the goal at x = 10, and replaces the system's
 * particles with two placed by hand. Each test sets its distances or force, places the particles,
 * steps the world and reads the particles back.
 */
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/ParticleSeek.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using vyr::ParticleSeek;

struct SeekFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& effect = engine::GameObject::Create("Effect");
    engine::ParticleSystem& system = effect.AddComponent<engine::ParticleSystem>();
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    ParticleSeek& seek = effect.AddComponent<ParticleSeek>();

    SeekFixture() {
        // Clearing the system leaves only the particles that a test places itself.
        system.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system.main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
        // The limit equals the length of the array in Read, so a copy of the particles always
        // fits.
        system.main().maxParticles = 4;
        seek.particleSystem = &system;
        seek.target = &goal.transform();
        goal.transform().SetPosition({10.0f, 0.0f, 0.0f});
    }
    // Two resting particles: one near the goal, one far from it.
    void Place() {
        // The braces set every field to zero, so the particles start without velocity.
        std::array<engine::Particle, 2> placed{};
        placed[0].position = {9.5f, 0.0f, 0.0f};
        placed[1].position = {0.0f, 0.0f, 0.0f};
        for (engine::Particle& particle : placed) {
            // A lifetime of 100 seconds is far longer than the few steps of a test, so a particle
            // that disappears was ended by the component.
            particle.remainingLifetime = 100.0f;
            particle.startLifetime = 100.0f;
        }
        system.SetParticles(placed);
    }
    std::array<engine::Particle, 4> Read() const {
        // Entries beyond the living particles stay zero; the tests read only the first two.
        std::array<engine::Particle, 4> read{};
        system.GetParticles(read);
        return read;
    }
};

TEST_F(SeekFixture, ParticlesArePulledTowardsTheTargetAndDieNearIt) {
    Place();
    world.Step(0.2f);
    // The pull comes after the frame's updates; the near one dies at the system's next step.
    const auto pulled = Read();
    // The goal lies along x, so one step of 0.2 seconds gives the far particle a velocity of 2 on
    // that axis and none on the others.
    EXPECT_EQ(pulled[1].velocity, engine::Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_LT(pulled[0].remainingLifetime, 0.0f);
    // The offset points from the particle to the goal: 10 - 9.5 = 0.5 for the near particle,
    // against 10 for the far one.
    EXPECT_EQ(seek.minDistance, engine::Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(seek.mag, 0.5f);
    world.Step(0.2f);
    EXPECT_EQ(system.particleCount(), 1);
}

TEST_F(SeekFixture, NegativeDieDistanceKeepsEveryParticle) {
    // A distance cannot be below zero, so with a negative limit no particle counts as near enough
    // to die.
    seek.dieDistance = -1.0f;
    Place();
    world.Step(0.2f);
    world.Step(0.2f);
    EXPECT_EQ(system.particleCount(), 2);
}

TEST_F(SeekFixture, WithoutForceItOnlyMeasures) {
    seek.force = 0.0f;
    seek.dieDistance = -1.0f;
    Place();
    world.Step(0.2f);
    const auto read = Read();
    EXPECT_EQ(read[0].velocity, engine::Vector3::zero());
    EXPECT_EQ(read[1].velocity, engine::Vector3::zero());
    EXPECT_FLOAT_EQ(seek.mag, 0.5f);
}

TEST_F(SeekFixture, LocalParticlesAreMeasuredInTheComponentsSpace) {
    system.main().simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    effect.transform().SetPosition({4.0f, 0.0f, 0.0f});
    seek.dieDistance = -1.0f;
    Place();
    world.Step(0.2f);
    // With the object at x = 4 the goal is at 10 - 4 = 6 in its space. The offsets are 6 - 9.5 =
    // -3.5 and 6 - 0 = 6, and the shorter one is kept with its sign.
    EXPECT_EQ(seek.minDistance, engine::Vector3(-3.5f, 0.0f, 0.0f));
}

} // namespace
