/*
 * A starter sets off a particle system in two ways: a burst by amount emits at once or spread over
 * time, while a burst by position waits in a queue for the next frame. The fixture silences the
 * system's own emission and lets particles live long, so the particle count adds up what the
 * starter has emitted so far. Frames are steps of 0.1 seconds, which decides in which frame a
 * delay is over. The last tests cover how a position is taken from a collision and how the start
 * colour is set.
 */
#include "engine/BoxCollider.h"
#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/ParticleStarter.h"

#include <gtest/gtest.h>

namespace {

using vyr::ParticleStarter;

struct StarterFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& effect = engine::GameObject::Create("Effect");
    engine::ParticleSystem& system = effect.AddComponent<engine::ParticleSystem>();
    ParticleStarter& starter = engine::GameObject::Create("Starter").AddComponent<ParticleStarter>();

    StarterFixture() {
        // Quiet and long-lived, so the count is what the starter emitted.
        system.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system.emission().enabled = false;
        system.main().startLifetime = 100.0f;
        // This limit is also the amount that a negative burst is expected to emit.
        system.main().maxParticles = 50;
        starter.particleSystem = &system;
        world.Step(0.1f);
    }
    // Ten frames make one second, so a delay of 0.25 seconds ends in the third frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.1f);
        }
    }
};

TEST_F(StarterFixture, ACountedBurstEmitsAtOnce) {
    starter.Burst();
    // The burst without an argument uses the starter's default amount of 10; the explicit 3 then
    // adds to it.
    EXPECT_EQ(system.particleCount(), 10);
    starter.Burst(3);
    EXPECT_EQ(system.particleCount(), 13);
}

TEST_F(StarterFixture, ANegativeAmountEmitsTheSystemsMaximum) {
    starter.Burst(-1);
    EXPECT_EQ(system.particleCount(), 50);
}

TEST_F(StarterFixture, ADelayBetweenEmitsOneParticleAtATime) {
    starter.betweenDelay = 0.25f;
    starter.Burst(3);
    EXPECT_EQ(system.particleCount(), 1); // the first one at once
    // Two frames make 0.2 seconds, which is short of the delay of 0.25; the third frame reaches
    // 0.3 and emits. The wait then begins anew, so the third particle needs three more frames.
    Frames(2);
    EXPECT_EQ(system.particleCount(), 1);
    Frames(1);
    EXPECT_EQ(system.particleCount(), 2);
    Frames(3);
    EXPECT_EQ(system.particleCount(), 3);
    // Further frames add nothing, as the burst ends with its third particle.
    Frames(10);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(StarterFixture, AnEmitPatternReplacesTheCountedBurst) {
    // Each entry holds a delay, waited before it emits, and an amount. The counts add up as 2 + 3
    // = 5 at once, 5 + 4 = 9 after one frame and 9 + 5 = 14 three frames later. The amount of 40
    // passed to the burst is not used.
    starter.emitBursts = {{-1.0f, 2}, {-1.0f, 3}, {0.0f, 4}, {0.25f, 5}};
    starter.Burst(40);
    EXPECT_EQ(system.particleCount(), 5); // entries with the default delay emit in the same frame
    Frames(1);
    EXPECT_EQ(system.particleCount(), 9); // a delay of 0 still waits for the engine's wait
    Frames(2);
    EXPECT_EQ(system.particleCount(), 9);
    Frames(1);
    EXPECT_EQ(system.particleCount(), 14);
}

TEST_F(StarterFixture, QueuedPositionsPlayTheSystemThereInTheNextFrame) {
    starter.Burst(engine::Vector3(1.0f, 2.0f, 0.0f));
    starter.Burst(vyr::ScorePosition{{3.0f, 4.0f, 0.0f}, 7});
    EXPECT_FALSE(system.isPlaying());
    Frames(1);
    EXPECT_TRUE(system.isPlaying());
    // Both requests are handled in the same frame, so the system ends up at the later position.
    EXPECT_EQ(system.transform().position(), engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_TRUE(starter.bursts.empty());
}

TEST_F(StarterFixture, QueuedPositionsCanEmitCountedBursts) {
    starter.justPlay = false;
    starter.burstAmount = 4;
    starter.Burst(engine::Vector3(1.0f, 0.0f, 0.0f));
    starter.Burst(engine::Vector3(2.0f, 0.0f, 0.0f));
    Frames(1);
    // Two queued positions with 4 particles each give 8. They are emitted directly, so the system
    // itself does not start playing.
    EXPECT_EQ(system.particleCount(), 8);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(StarterFixture, ACollisionBurstsAtItsFirstContactOrAtTheCollider) {
    auto& collider = engine::GameObject::Create("Wall").AddComponent<engine::BoxCollider>();
    collider.transform().SetPosition({5.0f, 0.0f, 0.0f});
    // The collision has two contacts, of which only the first may count. The one below has none
    // and falls back to the collider's position.
    engine::Collision touching{&collider, {{{1.0f, 1.0f, 1.0f}, {}}, {{2.0f, 2.0f, 2.0f}, {}}}};
    engine::Collision without{&collider, {}};
    starter.Burst(touching);
    starter.Burst(without);
    // The cast selects the overload that takes any component and uses its position.
    starter.Burst(static_cast<const engine::Component&>(collider));
    // No frame passes after the bursts, so the requests are still in the queue in the order they
    // were made.
    ASSERT_EQ(starter.bursts.size(), 3u);
    EXPECT_EQ(starter.bursts[0], engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(starter.bursts[1], engine::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(starter.bursts[2], engine::Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(StarterFixture, TheStartColourIsOneColour) {
    starter.SetStartColor(engine::Color::red());
    EXPECT_EQ(starter.StartColor(), engine::Color::red());
    EXPECT_EQ(system.main().startColor.mode, engine::MinMaxGradient::Mode::Color);
}

} // namespace
