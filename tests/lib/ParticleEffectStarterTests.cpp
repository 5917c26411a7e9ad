/*
 * A starter takes queued requests, handles them in its next update and then disables itself until
 * another request arrives. The tests derive a small starter that records each request, moves the
 * effect there and emits one particle, so that both the order and the number of handled requests
 * can be read. The fixture owns the world and the effect, and each test builds its own starter
 * with or without that effect and drives it by stepping the world.
 */
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/ParticleEffectStarter.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A positional burst effect, as the battle's are made.
class PositionBurst : public vyr::ParticleEffectStarter<engine::Vector3> {
public:
    std::vector<engine::Vector3> handled;
    int updates = 0;

protected:
    void HandleBurst(engine::Vector3 info) override {
        handled.push_back(info);
        // The effect is moved before it emits, so the particle starts at the requested place.
        effectTransform->SetPosition(info);
        control->Emit(1);
    }
    void Update() override {
        ++updates;
        // The base update does the work on the queue; the override only counts the calls, which
        // shows whether the engine still updates the starter.
        ParticleEffectStarter::Update();
    }
};

struct EffectFixture : ::testing::Test {
    // Members are built in the order of their declaration, so the world exists before the objects
    // are created.
    engine::World world;
    engine::GameObject& effect = engine::GameObject::Create("Effect");
    engine::ParticleSystem& system = effect.AddComponent<engine::ParticleSystem>();

    PositionBurst& MakeStarter(bool withControl) {
        engine::GameObject& object = engine::GameObject::Create("Starter");
        // The object is inactive while the component is added, so that the effect can be assigned
        // before activation runs the starter's setup. Added to an active object, the starter would
        // be set up without an effect.
        object.SetActive(false);
        auto& starter = object.AddComponent<PositionBurst>();
        if (withControl) {
            starter.control = &system;
        }
        object.SetActive(true);
        return starter;
    }
};

TEST_F(EffectFixture, SettingUpLeavesTheSystemStoppedInWorldSpace) {
    PositionBurst& starter = MakeStarter(true);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.main().playOnAwake);
    EXPECT_EQ(system.main().simulationSpace, engine::ParticleSystemSimulationSpace::World);
    EXPECT_EQ(starter.effectTransform.get(), &effect.transform());
}

TEST_F(EffectFixture, QueuedRequestsAreHandledTogetherInOrderThenItSleeps) {
    PositionBurst& starter = MakeStarter(true);
    world.Step(0.1f); // the one empty frame of a fresh starter
    EXPECT_FALSE(starter.enabled());
    starter.Queue({1.0f, 0.0f, 0.0f});
    starter.Queue({2.0f, 0.0f, 0.0f});
    starter.Queue({3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(starter.enabled());
    world.Step(0.1f);
    EXPECT_EQ(starter.handled,
              (std::vector<engine::Vector3>{{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}));
    EXPECT_EQ(system.particleCount(), 3);
    EXPECT_FALSE(starter.enabled());
    // The count is taken after the starter has gone to sleep. Another frame must leave it
    // unchanged, which shows that no update ran at all.
    const int updates = starter.updates;
    world.Step(0.1f);
    EXPECT_EQ(starter.updates, updates);
}

TEST_F(EffectFixture, RequestsWaitWhileTheObjectIsInactive) {
    PositionBurst& starter = MakeStarter(true);
    world.Step(0.1f);
    starter.gameObject().SetActive(false);
    // A request made now is kept: the frame below handles nothing, and the first frame after
    // activation handles it.
    starter.Queue({1.0f, 0.0f, 0.0f});
    world.Step(0.1f);
    EXPECT_TRUE(starter.handled.empty());
    starter.gameObject().SetActive(true);
    world.Step(0.1f);
    EXPECT_EQ(starter.handled.size(), 1u);
}

TEST_F(EffectFixture, WithoutAnEffectItSleepsAndHandlesNothing) {
    PositionBurst& starter = MakeStarter(false);
    EXPECT_FALSE(starter.enabled());
    // Without an effect a request does not wake the starter, unlike in the tests above.
    starter.Queue({1.0f, 0.0f, 0.0f});
    world.Step(0.1f);
    EXPECT_TRUE(starter.handled.empty());
    EXPECT_FALSE(starter.enabled());
}

} // namespace
