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

struct Probes {
    Probe& a;
    Probe& b;
    Probe& c;
    Probe& d;
    Probe& e;
};

// Five scripts on objects of their own, added in the order a to e.
Probes FiveProbes(Journal& journal) {
    const auto make = [&](const char* label) -> Probe& {
        return GameObject::Create(label).AddComponent<Probe>(journal, label);
    };
    return {make("a"), make("b"), make("c"), make("d"), make("e")};
}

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

// Scripts switched on and off, deactivated and made while the updates are walked: a script later in the
// order is called in the same walk when it is on by the time the walk reaches it, one earlier waits for the
// next walk, and a new one waits for its Start.
TEST(World, ScriptsSwitchedDuringAWalkFollowTheOrderTheyWereAddedIn) {
    Journal journal;
    engine::World world;
    auto [a, b, c, d, e] = FiveProbes(journal);
    world.Step(0.02f);
    d.SetEnabled(false);
    bool first = true;
    a.onUpdate = [&] {
        if (first) {
            b.SetEnabled(false);
            d.SetEnabled(true);
        }
    };
    c.onUpdate = [&] {
        if (first) {
            e.gameObject().SetActive(false);
            GameObject::Create("f").AddComponent<Probe>(journal, "f");
        }
    };
    a.onLateUpdate = [&] {
        if (first) {
            b.SetEnabled(true);
        }
    };
    d.onLateUpdate = [&] {
        if (first) {
            a.SetEnabled(false);
            a.SetEnabled(true);
        }
    };
    journal.Clear();
    world.Step(0.02f);
    EXPECT_EQ(journal.lines,
              (Lines{"a.Update", "b.OnDisable", "d.OnEnable", "c.Update", "e.OnDisable", "f.Awake",
                     "f.OnEnable", "d.Update", "a.LateUpdate", "b.OnEnable", "b.LateUpdate", "c.LateUpdate",
                     "d.LateUpdate", "a.OnDisable", "a.OnEnable"}));
    first = false;
    journal.Clear();
    world.Step(0.02f);
    EXPECT_EQ(journal.lines,
              (Lines{"f.Start", "a.Update", "b.Update", "c.Update", "d.Update", "f.Update", "a.LateUpdate",
                     "b.LateUpdate", "c.LateUpdate", "d.LateUpdate", "f.LateUpdate"}));
}

// A script switched off between frames keeps its place; switched on again during a walk it runs in that walk
// only when it comes after the script that switched it on, also once the places of the switched-off
// scripts were given up.
TEST(World, AScriptSwitchedBackOnDuringAWalkRunsWhereItWasAdded) {
    Journal journal;
    engine::World world;
    auto [a, b, c, d, e] = FiveProbes(journal);
    world.Step(0.02f);
    a.SetEnabled(false);
    e.SetEnabled(false);
    c.onUpdate = [&] {
        a.SetEnabled(true);
        e.SetEnabled(true);
    };
    journal.Clear();
    world.Step(0.02f);
    EXPECT_EQ(journal.lines,
              (Lines{"b.Update", "c.Update", "a.OnEnable", "e.OnEnable", "d.Update", "e.Update",
                     "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));

    c.onUpdate = nullptr;
    for (Probe* probe : {&b, &c, &d}) {
        probe->SetEnabled(false);
    }
    journal.Clear();
    world.Step(0.02f);
    EXPECT_EQ(journal.lines, (Lines{"a.Update", "e.Update", "a.LateUpdate", "e.LateUpdate"}));

    a.onUpdate = [&] { c.SetEnabled(true); };
    e.onUpdate = [&] { b.SetEnabled(true); };
    journal.Clear();
    world.Step(0.02f);
    EXPECT_EQ(journal.lines, (Lines{"a.Update", "c.OnEnable", "c.Update", "e.Update", "b.OnEnable",
                                    "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "e.LateUpdate"}));

    // Places left alone for long are given up too; coming back then works the same.
    a.onUpdate = nullptr;
    e.onUpdate = nullptr;
    c.SetEnabled(false);
    for (int i = 0; i < 200; ++i) {
        world.Step(0.02f);
    }
    b.onUpdate = [&] { c.SetEnabled(true); };
    journal.Clear();
    d.SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(journal.lines,
              (Lines{"d.OnEnable", "a.Update", "b.Update", "c.OnEnable", "c.Update", "d.Update", "e.Update",
                     "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
}

class CountsUpdates : public engine::MonoBehaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Many scripts that come back ahead of the walk's place in one hook (so that the list grows past what it
// ever held) are reached next frame; the walk goes on from the script that brought them back, and a script
// that switches itself off and on again keeps its place.
TEST(World, ManyScriptsBackOnTheListDuringAWalkLeaveTheWalksPlaceAsItWas) {
    Journal journal;
    engine::World world;
    const auto makeCounters = [] {
        std::vector<CountsUpdates*> counters;
        for (int i = 0; i < 40; ++i) {
            counters.push_back(&GameObject::Create("counter").AddComponent<CountsUpdates>());
        }
        return counters;
    };
    const std::vector<CountsUpdates*> early = makeCounters();
    auto [a, b, c, d, e] = FiveProbes(journal);
    world.Step(0.02f);
    for (CountsUpdates* counter : early) {
        counter->SetEnabled(false);
    }
    world.Step(0.02f); // their places are given up at the end of this frame
    const std::vector<CountsUpdates*> late = makeCounters();
    world.Step(0.02f); // the late ones start
    c.onUpdate = [&] {
        for (CountsUpdates* counter : early) {
            counter->SetEnabled(true);
        }
    };
    d.onUpdate = [&] {
        d.SetEnabled(false);
        d.SetEnabled(true);
    };
    journal.Clear();
    world.Step(0.02f);
    EXPECT_EQ(journal.lines,
              (Lines{"a.Update", "b.Update", "c.Update", "d.Update", "d.OnDisable", "d.OnEnable", "e.Update",
                     "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
    for (CountsUpdates* counter : early) {
        EXPECT_EQ(counter->updates, 1);
    }
    for (CountsUpdates* counter : late) {
        EXPECT_EQ(counter->updates, 2);
    }
    c.onUpdate = nullptr;
    d.onUpdate = nullptr;
    journal.Clear();
    world.Step(0.02f);
    EXPECT_EQ(journal.lines,
              (Lines{"a.Update", "b.Update", "c.Update", "d.Update", "e.Update", "a.LateUpdate",
                     "b.LateUpdate", "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
    for (CountsUpdates* counter : early) {
        EXPECT_EQ(counter->updates, 2);
    }
    for (CountsUpdates* counter : late) {
        EXPECT_EQ(counter->updates, 3);
    }
}

// Overrides reached through a base class, or declared private, still run.
class InheritsUpdate : public CountsUpdates {};

class PrivateLateUpdate : public engine::MonoBehaviour {
public:
    int lateUpdates = 0;

private:
    void LateUpdate() override { ++lateUpdates; }
};

class OnlyFixedUpdate : public engine::MonoBehaviour {
public:
    int fixedUpdates = 0;

protected:
    void FixedUpdate() override { ++fixedUpdates; }
};

TEST(World, EveryOverriddenHookRunsHoweverItIsDeclared) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0.02f);
    auto& inherited = GameObject::Create("Inherited").AddComponent<InheritsUpdate>();
    auto& late = GameObject::Create("Late").AddComponent<PrivateLateUpdate>();
    auto& fixed = GameObject::Create("Fixed").AddComponent<OnlyFixedUpdate>();
    for (int i = 0; i < 3; ++i) {
        world.Step(0.02f);
    }
    // The first frame's fixed step comes before the scripts start.
    EXPECT_EQ(inherited.updates, 3);
    EXPECT_EQ(late.lateUpdates, 3);
    EXPECT_EQ(fixed.fixedUpdates, 2);
    fixed.SetEnabled(false);
    world.Step(0.02f);
    EXPECT_EQ(fixed.fixedUpdates, 2);
    fixed.SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(fixed.fixedUpdates, 3);
}

} // namespace
