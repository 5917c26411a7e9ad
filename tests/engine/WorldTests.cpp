#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/SceneManager.h"
#include "engine/ScriptProbe.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using vyrtest::Journal;
using vyrtest::Probe;
using Lines = std::vector<std::string>;

// Writes each of its hooks, routines and timed calls into the journal.
class Recorder : public engine::MonoBehaviour {
public:
    explicit Recorder(Journal& journal) : journal_(journal) { RegisterInvokable("Tick", &Recorder::Tick); }

protected:
    void Start() override {
        journal_.Add("a.Start");
        StartCoroutine(EveryFrame());
        StartCoroutine(EveryFixedStep());
        StartCoroutine(EveryEndOfFrame());
        InvokeRepeating("Tick", 0.0f, 0.001f);
    }
    void FixedUpdate() override { journal_.Add("a.FixedUpdate"); }
    void Update() override { journal_.Add("a.Update"); }
    void LateUpdate() override { journal_.Add("a.LateUpdate"); }

private:
    void Tick() { journal_.Add("invocation"); }
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            journal_.Add("routine");
        }
    }
    engine::Routine EveryFixedStep() {
        for (;;) {
            co_await engine::WaitForFixedUpdate{};
            journal_.Add("routine after fixed step");
        }
    }
    engine::Routine EveryEndOfFrame() {
        for (;;) {
            co_await engine::WaitForEndOfFrame{};
            journal_.Add("routine at end of frame");
        }
    }

    Journal& journal_;
};

TEST(World, StepsOneFrameInTheDocumentedOrder) {
    Journal journal;
    engine::World world;
    engine::Time::SetFixedDeltaTime(0.02f);
    world.onInput.AddListener([&] { journal.Add("input"); });
    world.onPhysicsStep.AddListener([&] { journal.Add("physics"); });
    world.onMainThreadQueue.AddListener([&] { journal.Add("main-thread queue"); });
    world.onRender.AddListener([&] { journal.Add("render"); });
    world.Scenes().RegisterScene(0, "Extra", [&](engine::World&) { journal.Add("scene load"); });

    GameObject::Create("A").AddComponent<Recorder>(journal);
    GameObject& victim = GameObject::Create("Victim");
    victim.AddComponent<Probe>(journal, "victim");
    world.Step(0.02f);
    journal.Clear();

    GameObject::Create("B").AddComponent<Probe>(journal, "b");
    world.Scenes().LoadScene("Extra", engine::LoadSceneMode::Additive);
    engine::Object::Destroy(&victim);
    journal.Clear();
    world.Step(0.02f);

    EXPECT_EQ(journal.lines, (Lines{
                                 "input", // 1. input
                                 "a.FixedUpdate",
                                 "physics",                  // 2. fixed steps
                                 "routine after fixed step", //
                                 "b.Start",                  // 3. start of new scripts
                                 "main-thread queue",        //    main-thread queue
                                 "a.Update",
                                 "victim.Update",
                                 "b.Update",   // 4. updates
                                 "routine",    // 5. routines
                                 "invocation", // 6. timed invocations
                                 "a.LateUpdate",
                                 "victim.LateUpdate",
                                 "b.LateUpdate",            // 7. late updates
                                 "render",                  // 8. render hook
                                 "routine at end of frame", // 9. end-of-frame waits
                                 "scene load",              // 10. scene loads
                                 "victim.OnDisable",
                                 "victim.OnDestroy", // 11. deferred destroys
                             }));
}

TEST(World, FixedStepsFollowScaledTimeAndCarryTheRemainder) {
    Journal journal;
    engine::World world;
    engine::Time::SetFixedDeltaTime(0.02f);
    auto& probe = GameObject::Create("A").AddComponent<Probe>(journal, "a");
    int fixedSteps = 0;
    probe.onFixedUpdate = [&] {
        ++fixedSteps;
        EXPECT_TRUE(engine::Time::inFixedTimeStep());
        EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.02f);
    };
    world.Step(0.001f); // starts the script
    fixedSteps = 0;
    world.Step(0.05f);
    EXPECT_EQ(fixedSteps, 2);
    world.Step(0.015f); // 0.066 in all: the third step is due
    EXPECT_EQ(fixedSteps, 3);
    engine::Time::SetTimeScale(0.0f);
    world.Step(0.1f);
    EXPECT_EQ(fixedSteps, 3);
}

TEST(World, FrameTimeIsClampedAndScaled) {
    engine::World world;
    engine::Time::SetMaximumDeltaTime(0.1f);
    engine::Time::SetTimeScale(0.5f);
    world.Step(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0.05f);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 1.0);
    EXPECT_EQ(engine::Time::frameCount(), 1);
}

TEST(World, ANewWorldStartsTheClockAgain) {
    {
        engine::World world;
        world.Step(0.1f);
        engine::Time::SetTimeScale(3.0f);
    }
    engine::World world;
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_EQ(engine::Time::time(), 0.0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::World::Current(), &world);
}

TEST(World, ListenerExceptionsAreContainedAndTheFrameGoesOn) {
    Journal journal;
    engine::World world;
    auto& probe = GameObject::Create("A").AddComponent<Probe>(journal, "a");
    world.onInput.AddListener([] { throw std::runtime_error("input broke"); });
    world.Step(0.016f);
    EXPECT_EQ(probe.updates, 1);
}

} // namespace
