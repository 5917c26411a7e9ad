/*
 * Checks the particle bursts for deaths and broken armour. A burst is only queued when it is asked
 * for, and the next world step moves the particle system to the requested place and plays it. The
 * starters for deaths and armour take a colour along with the position, while the plain one takes
 * a position alone.
 */
#include "battle/BurstParticleController.h"
#include "battle/EnemyArmorBreakParticleController.h"
#include "battle/EnemyDeathParticleController.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

// A burst starter made the way the game scene makes its creep bursts: the starter beside its particles.
template <class Starter>
Starter& MakeBurst(engine::World& world, engine::ParticleSystem*& particles) {
    engine::GameObject& object = world.CreateGameObject("Burst");
    // Kept inactive until the particle system is assigned, so the starter wakes up with its
    // control in place.
    object.SetActive(false);
    particles = &object.AddComponent<engine::ParticleSystem>();
    auto& starter = object.AddComponent<Starter>();
    starter.control = *particles;
    object.SetActive(true);
    return starter;
}

TEST(EnemyDeathParticleControllerTest, DeathsAndBrokenArmourBurstAtTheCreepInItsColour) {
    engine::World world;
    engine::ParticleSystem* deathParticles = nullptr;
    engine::ParticleSystem* armourParticles = nullptr;
    auto& death = MakeBurst<vyr::EnemyDeathParticleController>(world, deathParticles);
    auto& armour = MakeBurst<vyr::EnemyArmorBreakParticleController>(world, armourParticles);
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    death.Queue({{2.0f, 3.0f, 0.0f}, red});
    // Another position and colour than the death burst, so a mix-up between the two starters would
    // show.
    armour.Queue({{-1.0f, 4.0f, 0.0f}, engine::Color::white()});
    EXPECT_FALSE(deathParticles->isPlaying()) << "a queued burst waits for the next frame";
    // One step is enough for both, as each starter has its own queue and its own particles.
    world.Step(0.1f);
    EXPECT_TRUE(deathParticles->isPlaying());
    EXPECT_EQ(deathParticles->transform().position(), engine::Vector3(2.0f, 3.0f, 0.0f));
    // The colour is passed on as the start colour, which tints the particles as they are emitted.
    EXPECT_EQ(deathParticles->main().startColor.color, red);
    EXPECT_TRUE(armourParticles->isPlaying());
    EXPECT_EQ(armourParticles->transform().position(), engine::Vector3(-1.0f, 4.0f, 0.0f));
}

TEST(EnemyDeathParticleControllerTest, APositionalBurstPlaysWhereItIsAsked) {
    engine::World world;
    engine::ParticleSystem* particles = nullptr;
    auto& burst = MakeBurst<vyr::BurstParticleController>(world, particles);
    // Only a position is given here.
    burst.Queue({5.0f, -2.0f, 0.0f});
    world.Step(0.1f);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->transform().position(), engine::Vector3(5.0f, -2.0f, 0.0f));
}

} // namespace
