#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;
using engine::Vector3;

struct ParticleFixture : ::testing::Test {
    engine::World world;
    ParticleSystem& system = [] {
        GameObject& object = GameObject::Create("Sparks");
        object.transform().SetPosition({10.0f, 0.0f, 0.0f});
        auto& added = object.AddComponent<ParticleSystem>();
        return std::ref(added);
    }();

    ParticleFixture() {
        system.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear); // it played on awake
        system.main().startLifetime = 1.0f;
        system.main().startSpeed = 2.0f;
        system.main().maxParticles = 50;
        system.shape().radius = 0.0f;
    }
    void Frames(int count, float frame = 0.125f) {
        for (int i = 0; i < count; ++i) {
            world.Step(frame);
        }
    }
};

TEST_F(ParticleFixture, EmittedParticlesLiveTheirLifetimeAndMoveOnWhileStopped) {
    EXPECT_TRUE(system.isStopped());
    system.Emit(10);
    EXPECT_EQ(system.particleCount(), 10);
    EXPECT_FALSE(system.isPlaying());
    Frames(7); // 0.875 s
    EXPECT_EQ(system.particleCount(), 10);
    std::vector<Particle> buffer(4);
    ASSERT_EQ(system.GetParticles(buffer), 4);
    EXPECT_NEAR(buffer[0].remainingLifetime, 0.125f, 1e-5f);
    EXPECT_NEAR(buffer[0].position.magnitude(), 2.0f * 0.875f, 1e-4f) << "local space, at speed 2";
    Frames(1);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleFixture, TheMaximumCapsEmissionAndPlayingEmitsAtTheRate) {
    system.Emit(80);
    EXPECT_EQ(system.particleCount(), 50);
    system.Clear();

    system.main().startLifetime = 10.0f;
    system.emission().rateOverTime = 8.0f;
    system.Play();
    Frames(8); // one second at 8 per second
    EXPECT_EQ(system.particleCount(), 8);
    system.Stop();
    Frames(8);
    EXPECT_EQ(system.particleCount(), 8) << "a stop without clearing leaves the particles";
    EXPECT_FALSE(system.isEmitting());
}

TEST_F(ParticleFixture, LiveParticlesCanBeReadAndWrittenInWorldSpace) {
    system.main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system.Emit(3);
    std::vector<Particle> buffer(8);
    const int count = system.GetParticles(buffer);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(buffer[0].position, Vector3(10.0f, 0.0f, 0.0f)) << "world space starts at the emitter";
    buffer[1].remainingLifetime = -1.0f; // dies at the next step
    buffer[2].velocity = Vector3::zero();
    system.SetParticles(buffer, count);
    Frames(1);
    ASSERT_EQ(system.GetParticles(buffer), 2);
    EXPECT_EQ(buffer[1].position, Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(ParticleFixture, TheSameSeedGivesTheSameParticles) {
    const auto emitWithSeed = [&](std::uint32_t seed) {
        system.Clear();
        system.shape().radius = 2.0f;
        system.SetRandomSeed(seed);
        system.Emit(5);
        std::vector<Particle> buffer(5);
        system.GetParticles(buffer);
        return buffer;
    };
    const std::vector<Particle> first = emitWithSeed(7);
    const std::vector<Particle> again = emitWithSeed(7);
    const std::vector<Particle> other = emitWithSeed(8);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, again[i].position);
        EXPECT_LE(first[i].position.magnitude(), 2.0f + 1e-5f);
    }
    EXPECT_FALSE(first[0].position == other[0].position);
}

// A system whose particles nobody reads for a while has them, once read, exactly where a system read after
// every frame has them: same seed, changing frame times and time scale, gravity, births and deaths between.
TEST_F(ParticleFixture, ParticlesReadLateAreWhereParticlesReadEveryFrameAre) {
    const auto make = [](const char* name) -> ParticleSystem& {
        auto& made = GameObject::Create(name).AddComponent<ParticleSystem>();
        made.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        made.SetRandomSeed(11);
        made.main().startLifetime = engine::MinMaxCurve(0.2f, 1.5f);
        made.main().startSpeed = engine::MinMaxCurve(1.0f, 3.0f);
        made.main().gravityModifier = 0.3f;
        made.main().maxParticles = 200;
        made.emission().rateOverTime = 40.0f;
        made.Play();
        return made;
    };
    ParticleSystem& watched = make("Watched");
    ParticleSystem& unseen = make("Unseen");
    std::vector<Particle> seen(200);
    std::vector<Particle> late(200);
    const float frames[] = {0.016f, 0.016f, 0.033f, 0.016f, 0.1f, 0.016f};
    for (int i = 0; i < 240; ++i) {
        if (i == 100) {
            engine::Time::SetTimeScale(0.5f);
        }
        if (i == 150) {
            unseen.main().gravityModifier = 0.0f;
            watched.main().gravityModifier = 0.0f;
        }
        world.Step(frames[i % 6]);
        watched.GetParticles(seen);
        ASSERT_EQ(unseen.particleCount(), watched.particleCount()) << "frame " << i;
        ASSERT_EQ(unseen.isPlaying(), watched.isPlaying());
        if (i % 37 == 0 || i == 239) {
            const int count = unseen.GetParticles(late);
            ASSERT_EQ(count, watched.particleCount());
            for (int p = 0; p < count; ++p) {
                const auto& a = seen[static_cast<std::size_t>(p)];
                const auto& b = late[static_cast<std::size_t>(p)];
                ASSERT_TRUE(a.position.x == b.position.x && a.position.y == b.position.y &&
                            a.position.z == b.position.z && a.velocity.y == b.velocity.y &&
                            a.remainingLifetime == b.remainingLifetime)
                    << "frame " << i << ", particle " << p;
            }
        }
    }
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
