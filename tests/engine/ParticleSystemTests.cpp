/*
 * Checks a particle system from outside, through its counts, its state and copies of its live
 * particles. The fixture owns a world and one stopped system; a test configures it, emits or
 * plays, moves time on with world steps and compares what it reads. Several tests set two systems
 * with one seed against each other, read or stepped differently, or one system against a plain
 * model of lifetimes, and demand equal floats, not close ones. Both sides then need the same calls
 * in the same order before each step, since random draws and rounding depend on the sequence.
 */
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;
using engine::Vector3;

// Members are initialised in declaration order, so the world is there before the object and its
// component are made, and the constructor body runs after both.
struct ParticleFixture : ::testing::Test {
    engine::World world;
    // Without a stated return type the lambda would return the component by value; the reference
    // wrapper converts to the reference this member binds to.
    ParticleSystem& system = [] {
        GameObject& object = GameObject::Create("Sparks");
        // Away from the origin local and world positions differ: a new particle reads (0, 0, 0) in
        // local space and (10, 0, 0) in world space.
        object.transform().SetPosition({10.0f, 0.0f, 0.0f});
        auto& added = object.AddComponent<ParticleSystem>();
        return std::ref(added);
    }();

    ParticleFixture() {
        system.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear); // it played on awake
        system.main().startLifetime = 1.0f;
        system.main().startSpeed = 2.0f;
        system.main().maxParticles = 50;
        // With no radius the particles start at the emitter's own point, so the distance travelled
        // is speed times time.
        system.shape().radius = 0.0f;
    }
    // The default frame is a power of two, so eight of them make exactly one second and a lifetime
    // of 1 runs down to exactly zero.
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
    // The buffer is shorter than the ten live particles; the return value is the number copied,
    // not the number alive.
    std::vector<Particle> buffer(4);
    ASSERT_EQ(system.GetParticles(buffer), 4);
    EXPECT_NEAR(buffer[0].remainingLifetime, 0.125f, 1e-5f);
    EXPECT_NEAR(buffer[0].position.magnitude(), 2.0f * 0.875f, 1e-4f) << "local space, at speed 2";
    // The eighth frame takes 0.125 from the 0.125 left: a particle at exactly zero is already
    // dead.
    Frames(1);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleFixture, TheMaximumCapsEmissionAndPlayingEmitsAtTheRate) {
    system.Emit(80);
    EXPECT_EQ(system.particleCount(), 50);
    system.Clear();

    // A lifetime of 10 outlasts the two seconds stepped here, so nothing dies, and 8 per second
    // times 0.125 s is exactly one birth a frame.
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
    // The survivors close up in order, so index 1 now holds what was written at index 2, kept at
    // the emitter by its zero velocity.
    EXPECT_EQ(buffer[1].position, Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(ParticleFixture, TheSameSeedGivesTheSameParticles) {
    const auto emitWithSeed = [&](std::uint32_t seed) {
        system.Clear();
        // The radius has to be above zero here: from a single point, different seeds could not be
        // told apart by position.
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
    // The stated reference type keeps the lambda from returning a copy. Both systems go through
    // the same setup, so they draw the same random numbers.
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
        // The unseen system is read at frames 74 and 111, so this change falls into an unread
        // stretch: steps before it must count with the old scale and later ones with the new.
        if (i == 100) {
            engine::Time::SetTimeScale(0.5f);
        }
        // Gravity also changes between two late reads, at 148 and 185; step 149 still belongs to
        // the old value.
        if (i == 150) {
            unseen.main().gravityModifier = 0.0f;
            watched.main().gravityModifier = 0.0f;
        }
        world.Step(frames[i % 6]);
        watched.GetParticles(seen);
        // Count and state are asked after each step, so they have to be right without a read of
        // the particles themselves.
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
    // Ends the half speed set at frame 100, so that it does not outlast this test.
    engine::Time::SetTimeScale(1.0f);
}

// With one lifetime for all, a system read every frame and one read now and then hold the same particles
// to the bit, also while the maximum holds births back, after a burst, a clear and written particles.
TEST_F(ParticleFixture, SharedLifetimeParticlesReadLateAreThoseReadEveryFrame) {
    const auto make = [](const char* name) -> ParticleSystem& {
        auto& made = GameObject::Create(name).AddComponent<ParticleSystem>();
        made.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        made.SetRandomSeed(5);
        made.main().startLifetime = 0.5f;
        made.main().startSpeed = engine::MinMaxCurve(1.0f, 3.0f);
        made.main().gravityModifier = 0.2f;
        // 30 births a second living 0.5 s would keep 15 alive, so a maximum of 12 holds births
        // back.
        made.main().maxParticles = 12;
        made.emission().rateOverTime = 30.0f;
        made.Play();
        return made;
    };
    ParticleSystem& watched = make("Watched");
    ParticleSystem& unseen = make("Unseen");
    std::vector<Particle> seen(20);
    std::vector<Particle> late(20);
    for (int i = 0; i < 300; ++i) {
        for (ParticleSystem* each : {&watched, &unseen}) {
            if (i == 90) {
                each->Emit(5);
            }
            // The maximum can fall below the number already out; both systems must treat the
            // surplus alike.
            if (i == 140) {
                each->main().maxParticles = 4;
            }
            if (i == 170) {
                each->main().maxParticles = 12;
                each->Clear();
            }
            if (i == 220) {
                each->emission().rateOverTime = 80.0f;
            }
        }
        // The unseen system was last read after step 230, so 19 steps are still unread when its
        // particles are replaced. Both get the same copy and go on from equal values.
        if (i == 250) {
            const int count = watched.GetParticles(seen);
            unseen.SetParticles(seen, count);
            watched.SetParticles(seen, count);
        }
        world.Step(0.02f);
        const int count = watched.GetParticles(seen);
        ASSERT_EQ(unseen.particleCount(), count) << "frame " << i;
        ASSERT_EQ(unseen.isStopped(), watched.isStopped());
        if (i % 23 == 0 || i == 299) {
            ASSERT_EQ(unseen.GetParticles(late), count);
            for (std::size_t p = 0; p < static_cast<std::size_t>(count); ++p) {
                const auto& a = seen[p];
                const auto& b = late[p];
                ASSERT_TRUE(a.position.x == b.position.x && a.position.y == b.position.y &&
                            a.velocity.y == b.velocity.y && a.remainingLifetime == b.remainingLifetime &&
                            a.randomSeed == b.randomSeed)
                    << "frame " << i << ", particle " << p;
            }
        }
    }
}

// A stopped system with nothing out is passed over by the frames; a burst after a long rest lives and
// moves as one from a system that was stepped all along.
TEST_F(ParticleFixture, ABurstAfterARestMovesAsOneFromASystemSteppedAllAlong) {
    const auto make = [](const char* name) -> ParticleSystem& {
        auto& made = GameObject::Create(name).AddComponent<ParticleSystem>();
        made.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        made.SetRandomSeed(9);
        made.main().startLifetime = 0.3f;
        made.main().startSpeed = engine::MinMaxCurve(1.0f, 3.0f);
        made.main().gravityModifier = 0.5f;
        return made;
    };
    ParticleSystem& resting = make("Resting");
    ParticleSystem& stepped = make("Stepped");
    // With emission off, playing makes no births, so both systems stand at the same point of their
    // random sequence when a burst comes.
    stepped.emission().enabled = false;
    stepped.Play(); // stepped every frame, emitting nothing
    std::vector<Particle> a(8);
    std::vector<Particle> b(8);
    for (int burst = 0; burst < 2; ++burst) {
        Frames(40, 0.02f);
        resting.Emit(4);
        stepped.Emit(4);
        // 0.3 s lasts about 15 steps of 0.02 s; 20 steps run the burst out, so the second one
        // starts from an empty system.
        for (int i = 0; i < 20; ++i) {
            Frames(1, 0.02f);
            ASSERT_EQ(resting.particleCount(), stepped.particleCount()) << "frame " << i;
            const int count = resting.GetParticles(a);
            ASSERT_EQ(stepped.GetParticles(b), count);
            for (std::size_t p = 0; p < static_cast<std::size_t>(count); ++p) {
                ASSERT_TRUE(a[p].position.x == b[p].position.x && a[p].position.y == b[p].position.y &&
                            a[p].velocity.y == b[p].velocity.y &&
                            a[p].remainingLifetime == b[p].remainingLifetime)
                    << "burst " << burst << ", frame " << i << ", particle " << p;
            }
        }
        EXPECT_EQ(resting.particleCount(), 0) << "a lifetime of 0.3 s is over";
        EXPECT_TRUE(resting.isStopped());
    }
}

// The lifetimes as a system that counts every particle down each step has them: a plain model of the
// same subtractions, births at a constant rate, bursts and stops.
struct LifetimeModel {
    // In order of birth, as GetParticles is expected to copy them, so index p is the same particle
    // on both sides.
    std::vector<float> remaining;
    // The fraction of a birth carried over to the next step.
    float debt = 0.0f;
    bool emitting = false;
    float rate = 0.0f;
    std::size_t maximum = 0;

    // Births beyond the maximum are dropped, not put off: Step has already taken them from the
    // debt.
    void Emit(int count, float lifetime) {
        for (int i = 0; i < count && remaining.size() < maximum; ++i) {
            remaining.push_back(lifetime);
        }
    }
    // Ageing comes before births, so a new particle keeps its full lifetime until the next step.
    // At 45 per second and steps of 0.016 s the debt grows by 0.72: the first step leaves 0.72,
    // the second reaches 1.44 and gives one birth with 0.44 left, the third reaches 1.16 and gives
    // another.
    void Step(float step, float lifetime) {
        for (float& left : remaining) {
            left -= step;
        }
        std::erase_if(remaining, [](float left) { return left <= 0.0f; });
        if (emitting) {
            debt += rate * step;
            const int whole = static_cast<int>(debt);
            debt -= static_cast<float>(whole);
            Emit(whole, lifetime);
        }
    }
};

// Particles that share one lifetime and one step die and count down exactly as when each is counted on
// its own, also across a change of step, a burst of another lifetime, a stop, a clear and written
// particles.
TEST_F(ParticleFixture, SharedLifetimesCountDownLikeEachParticleOnItsOwn) {
    float lifetime = 0.7f;
    system.main().startLifetime = lifetime;
    system.main().maxParticles = 60;
    system.emission().rateOverTime = 45.0f;
    LifetimeModel model{{}, 0.0f, true, 45.0f, 60};
    system.Play();
    std::vector<Particle> buffer(60);
    for (int i = 0; i < 420; ++i) {
        const float frame = i < 120 ? 0.016f : (i < 150 ? 0.02f : 0.016f);
        // The 50 stopped frames take 0.8 s, more than the lifetime of 0.7 s, so the system is
        // empty when it plays again.
        if (i == 180) {
            system.Stop();
            model.emitting = false;
        }
        if (i == 230) {
            system.Play();
            model.emitting = true;
            // Playing again starts from no debt; a kept fraction would bring the first birth too
            // early.
            model.debt = 0.0f;
        }
        // Four short-lived particles join the others and die before older ones, after 19 steps of
        // 0.016 s. The old lifetime is back before the step, so births in it get 0.7 again.
        if (i == 300) {
            lifetime = 0.3f;
            system.main().startLifetime = lifetime;
            system.Emit(4);
            model.Emit(4, lifetime);
            lifetime = 0.7f;
            system.main().startLifetime = lifetime;
        }
        if (i == 340) {
            system.Clear();
            // The debt stays as it is: a clear removes particles but does not shift the rhythm of
            // births.
            model.remaining.clear();
        }
        if (i == 380) {
            const int count = system.GetParticles(buffer);
            // 0.05 lasts four steps of 0.016 s: after three, 0.002 is left.
            buffer[0].remainingLifetime = 0.05f;
            system.SetParticles(buffer, count);
            model.remaining[0] = 0.05f;
        }
        world.Step(frame);
        model.Step(frame, lifetime);
        ASSERT_EQ(system.particleCount(), static_cast<int>(model.remaining.size())) << "frame " << i;
        if (i % 7 == 0 || (i >= 295 && i < 310)) {
            ASSERT_EQ(system.GetParticles(buffer), system.particleCount());
            for (std::size_t p = 0; p < model.remaining.size(); ++p) {
                ASSERT_EQ(buffer[p].remainingLifetime, model.remaining[p])
                    << "frame " << i << ", particle " << p;
            }
        }
    }
}

// A start colour from gradients takes the point the system has reached along its duration (the time
// wraps at each loop); one colour or a pick between two colours does not depend on it.
TEST_F(ParticleFixture, StartColoursFromGradientsFollowTheDurationAndTheOthersDoNot) {
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // From black to white, the red channel equals the point reached along the duration.
    const engine::Gradient dusk({{black, 0.0f}, {white, 1.0f}}, {{1.0f, 0.0f}});
    engine::MinMaxGradient twoGradients;
    twoGradients.mode = engine::MinMaxGradient::Mode::TwoGradients;
    // Both ends are the same gradient, so the random pick between them cannot change the result.
    twoGradients.gradientMin = dusk;
    twoGradients.gradientMax = dusk;
    struct Case {
        const char* name;
        engine::MinMaxGradient colour;
        bool alongDuration;
    };
    const std::vector<Case> cases{
        {"a gradient", engine::MinMaxGradient(dusk), true},
        {"two gradients", twoGradients, true},
        {"one colour", engine::MinMaxGradient(red), false},
        {"two colours", engine::MinMaxGradient(red, red), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case needs its time to start at zero: running on, the second would stand at 0.75 s,
        // a loop boundary, instead of halfway.
        system.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system.main().duration = 0.25f;
        system.main().startColor = each.colour;
        system.emission().enabled = false; // time runs on, nothing is emitted
        system.Play();
        Frames(3); // 0.375 s: halfway through the second loop
        system.Emit(1);
        std::vector<Particle> buffer(1);
        ASSERT_EQ(system.GetParticles(buffer), 1);
        const engine::Color expected = each.alongDuration ? dusk.Evaluate(0.5f) : red;
        EXPECT_EQ(buffer[0].startColor, expected);
        if (each.alongDuration) {
            EXPECT_NEAR(buffer[0].startColor.r, 0.5f, 1e-5f);
        }
    }
}

} // namespace
