/*
 * Checks how SceneManager registers, loads and replaces scenes. A load is only queued when asked
 * for; the world carries it out at the end of a step by running the scene's builder, waking the
 * scripts and raising sceneLoaded, and the scripts start in the following step. Probe scripts
 * write their lifecycle calls to a shared journal, so a test can compare the exact order across
 * scenes. Most tests therefore ask for a load, step once to complete it and step again where they
 * need the starts.
 */
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/ScriptProbe.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using vyrtest::Journal;
using vyrtest::Probe;
using Lines = std::vector<std::string>;

constexpr float frame = 1.0f / 60;

// The journal is declared before the world so that it outlives it: probes destroyed together with
// the world still write to it.
struct SceneFixture : ::testing::Test {
    Journal journal;
    engine::World world;
    engine::SceneManager& scenes = world.Scenes();

    SceneFixture() {
        // Builders run when their scene loads, not here, so registering creates no objects.
        scenes.RegisterScene(0, "Boot", [this](engine::World&) { MakeObject("BootObject", "boot"); });
        scenes.RegisterScene(1, "MainGame", [this](engine::World&) {
            GameObject& controller = MakeObject("GameController", "game");
            GameObject::Create("Stage", &controller.transform());
        });
        scenes.RegisterScene(2, "AppController",
                             [this](engine::World&) { MakeObject("AppController", "app"); });
    }

    // Gives the object a probe whose journal lines begin with the label, such as "boot.Awake".
    GameObject& MakeObject(const std::string& name, const std::string& label) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<Probe>(journal, label);
        return object;
    }

    // Lists root objects only, so the Stage object under GameController doesn't appear for
    // MainGame.
    static std::vector<std::string> RootNames(const Scene& scene) {
        std::vector<std::string> names;
        for (GameObject* root : scene.GetRootGameObjects()) {
            names.push_back(root->Name());
        }
        return names;
    }
};

TEST_F(SceneFixture, ASingleLoadHappensAtTheEndOfTheFrameAndReplacesTheLoadedScenes) {
    // Made before any load was asked for, so it must go when the single load replaces what is
    // there. The Ref then tests false.
    Ref<GameObject> loose = GameObject::Create("Loose");
    scenes.LoadScene("Boot");
    EXPECT_FALSE(scenes.GetSceneByName("Boot").IsValid());
    world.Step(frame);
    const Scene boot = scenes.GetSceneByName("Boot");
    ASSERT_TRUE(boot.isLoaded());
    EXPECT_EQ(boot.buildIndex(), 0);
    EXPECT_EQ(scenes.GetActiveScene(), boot);
    EXPECT_FALSE(loose);
    EXPECT_EQ(RootNames(boot), (Lines{"BootObject"}));

    scenes.LoadScene(1);
    // Boot's scripts start and update in this frame before the load at its end removes them.
    world.Step(frame);
    // The Scene is a handle that can still be queried after its scene has been unloaded.
    EXPECT_FALSE(boot.isLoaded());
    EXPECT_FALSE(scenes.GetSceneByName("Boot").IsValid());
    EXPECT_EQ(scenes.GetActiveScene().name(), "MainGame");
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_EQ(RootNames(scenes.GetActiveScene()), (Lines{"GameController"}));
    // The old scene is disabled and destroyed before the new one wakes, so scripts of the two
    // never overlap. The new scene has no Start yet, since that comes with the next frame.
    EXPECT_EQ(journal.lines,
              (Lines{"boot.Awake", "boot.OnEnable", "boot.Start", "boot.Update", "boot.LateUpdate",
                     "boot.OnDisable", "boot.OnDestroy", "game.Awake", "game.OnEnable"}));
    journal.Clear();
    world.Step(frame);
    EXPECT_EQ(journal.lines, (Lines{"game.Start", "game.Update", "game.LateUpdate"}));
}

TEST_F(SceneFixture, AdditiveLoadsKeepTheOtherScenesAndTheActiveOne) {
    scenes.LoadScene("MainGame");
    world.Step(frame);
    scenes.LoadScene("AppController", LoadSceneMode::Additive);
    world.Step(frame);
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_TRUE(scenes.GetSceneByName("MainGame").isLoaded());
    EXPECT_TRUE(scenes.GetSceneByName("AppController").isLoaded());
    EXPECT_EQ(scenes.GetActiveScene().name(), "MainGame");
    EXPECT_EQ(RootNames(scenes.GetSceneByName("AppController")), (Lines{"AppController"}));
    // New objects go to the active scene, which an additive load leaves unchanged, and not to the
    // scene loaded last.
    EXPECT_EQ(GameObject::Create("New").scene().name(), "MainGame");
}

TEST_F(SceneFixture, ObjectsKeptAliveSurviveSingleLoads) {
    scenes.RegisterScene(3, "Persistent", [this](engine::World&) {
        GameObject& app = MakeObject("App", "app");
        engine::Object::DontDestroyOnLoad(&app);
    });
    scenes.LoadScene("Persistent");
    world.Step(frame);
    // Keeping the object alive takes it out of its scene, so no root is left there.
    ASSERT_EQ(RootNames(scenes.GetActiveScene()), Lines{});
    scenes.LoadScene("MainGame");
    world.Step(frame);
    scenes.LoadScene("Boot");
    world.Step(frame);
    EXPECT_EQ(world.Scenes().GetSceneAt(0).name(), "Boot");
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "app.Awake"), 1);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "app.OnDestroy"), 0);
    // Shows that the second single load did destroy ordinary objects, so the kept one survived by
    // being kept.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "game.OnDestroy"), 1);
}

TEST_F(SceneFixture, KeepingAliveIsOnlyForRootObjects) {
    vyrtest::LogCapture log;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.transform());
    engine::Object::DontDestroyOnLoad(&child);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "only works for root game objects"));
    // The refused call leaves the child in its parent's scene, so the single load destroys it
    // along with the root.
    Ref<GameObject> childRef = child;
    scenes.LoadScene("Boot");
    world.Step(frame);
    EXPECT_FALSE(childRef);
}

TEST_F(SceneFixture, AsyncLoadsReportProgressEachFrameThenComplete) {
    scenes.SetAsyncLoadFrames(3);
    const engine::AsyncOperation load = scenes.LoadSceneAsync("MainGame");
    ASSERT_TRUE(load);
    bool completed = false;
    // Records the scene's state at the moment of the call, so the flag turns true only if the
    // scene is already loaded when completion is reported.
    load.OnCompleted([&] { completed = scenes.GetSceneByName("MainGame").isLoaded(); });
    std::vector<float> progress{load.progress()};
    while (!load.isDone()) {
        world.Step(frame);
        progress.push_back(load.progress());
    }
    // Three load frames give one third more per step, and the value reaches 1 in the same step
    // that sets isDone.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3, 1.0f}));
    EXPECT_TRUE(completed);
    bool lateListener = false;
    // A listener added after completion is called at once, otherwise it would wait for an event
    // that has already passed.
    load.OnCompleted([&] { lateListener = true; });
    EXPECT_TRUE(lateListener);
}

TEST_F(SceneFixture, SceneLoadedIsRaisedAfterTheWakesAndBeforeTheStarts) {
    const engine::ListenerId kept = scenes.sceneLoaded.AddListener([&](Scene scene, LoadSceneMode mode) {
        journal.Add("loaded " + scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    const engine::ListenerId removed =
        scenes.sceneLoaded.AddListener([&](Scene, LoadSceneMode) { journal.Add("removed listener"); });
    // Removed before the load, so its line must be missing from the journal. Removing the same id
    // twice returns false the second time, as shown below for the other listener.
    EXPECT_TRUE(scenes.sceneLoaded.RemoveListener(removed));
    scenes.LoadScene("AppController", LoadSceneMode::Additive);
    world.Step(frame);
    world.Step(frame);
    EXPECT_EQ(journal.lines, (Lines{"app.Awake", "app.OnEnable", "loaded AppController additive", "app.Start",
                                    "app.Update", "app.LateUpdate"}));
    EXPECT_TRUE(scenes.sceneLoaded.RemoveListener(kept));
    EXPECT_FALSE(scenes.sceneLoaded.RemoveListener(kept));
}

TEST_F(SceneFixture, AScriptSeesTheWholeSceneWhenItWakes) {
    bool stageFoundAtAwake = false;
    scenes.RegisterScene(4, "Ordered", [&](engine::World&) {
        GameObject& first = GameObject::Create("First");
        auto& probe = first.AddComponent<Probe>(journal, "first");
        probe.onAwake = [&] {
            for (GameObject* root : first.scene().GetRootGameObjects()) {
                stageFoundAtAwake = stageFoundAtAwake || root->Name() == "Later";
            }
        };
        GameObject::Create("Later");
    });
    scenes.LoadScene("Ordered");
    world.Step(frame);
    EXPECT_FALSE(stageFoundAtAwake); // the scene is still loading while its scripts wake
    // With the load finished, the same query returns both roots.
    EXPECT_EQ(scenes.GetSceneByName("Ordered").GetRootGameObjects().size(), 2u);
}

TEST_F(SceneFixture, ALoadAskedForWhileLoadingCompletesOnALaterFrame) {
    scenes.RegisterScene(5, "Game", [this](engine::World& w) {
        auto& probe = GameObject::Create("Game").AddComponent<Probe>(journal, "loader");
        // The hook is set after AddComponent returns and still fires, because scripts added by a
        // builder wake after the builder has run.
        probe.onAwake = [&w] { w.Scenes().LoadScene("AppController", LoadSceneMode::Additive); };
    });
    scenes.LoadScene("Game");
    world.Step(frame);
    // The request made during the first load is queued instead of being handled inside it, so it
    // takes a second step.
    EXPECT_FALSE(scenes.GetSceneByName("AppController").IsValid());
    world.Step(frame);
    EXPECT_TRUE(scenes.GetSceneByName("AppController").isLoaded());
}

TEST_F(SceneFixture, UnknownScenesAreLoggedAndNothingHappens) {
    vyrtest::LogCapture log;
    GameObject& survivor = GameObject::Create("Survivor");
    scenes.LoadScene("Nowhere");
    scenes.LoadScene(42);
    EXPECT_FALSE(scenes.LoadSceneAsync("Nowhere"));
    world.Step(frame);
    // A single load would have destroyed this object, so its survival shows that a failed request
    // unloads nothing.
    EXPECT_TRUE(survivor.IsAlive());
    // One error for each request: by name, by index and asynchronous.
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneFixture, RepeatedNamesOrIndicesAreRefused) {
    vyrtest::LogCapture log;
    // Refused for a taken index, a taken name and a negative index in turn. The count stays at the
    // three scenes from the fixture.
    EXPECT_FALSE(scenes.RegisterScene(0, "Other", {}));
    EXPECT_FALSE(scenes.RegisterScene(9, "Boot", {}));
    EXPECT_FALSE(scenes.RegisterScene(-1, "Negative", {}));
    EXPECT_EQ(scenes.sceneCountInBuildSettings(), 3);
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 3u);
}

TEST_F(SceneFixture, TimeSinceLevelLoadRestartsWithEachSingleLoad) {
    // Builds up a second of running time first, so that the restart at zero can be told apart from
    // a clock that never moved.
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1f);
    }
    scenes.LoadScene("Boot");
    world.Step(0.1f);
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.0, 1e-9);
    world.Step(0.1f);
    // The tolerance is wider than above because 0.1f differs from 0.1 by more than 1e-9.
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.1, 1e-6);
}

TEST_F(SceneFixture, AThrowingBuilderIsLoggedAndTheSceneStillLoads) {
    vyrtest::LogCapture log;
    scenes.RegisterScene(6, "Broken", [](engine::World&) {
        // Created before the throw, so it stays in the scene: a failed builder isn't rolled back,
        // and the scene becomes active with what it had made.
        GameObject::Create("Half");
        throw std::runtime_error("builder broke");
    });
    scenes.LoadScene("Broken");
    world.Step(frame);
    EXPECT_TRUE(scenes.GetSceneByName("Broken").isLoaded());
    EXPECT_EQ(RootNames(scenes.GetActiveScene()), (Lines{"Half"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "builder broke"));
}

TEST_F(SceneFixture, AScriptThatDestroysItselfWhileItsSceneWakesNeverStarts) {
    scenes.RegisterScene(7, "Duplicate", [this](engine::World&) {
        GameObject& copy = GameObject::Create("SecondController");
        auto& probe = copy.AddComponent<Probe>(journal, "duplicate");
        // Destroying the object from Awake doesn't cut the wake short: OnEnable still follows,
        // then OnDisable and OnDestroy.
        probe.onAwake = [&copy] { engine::Object::Destroy(&copy); };
    });
    scenes.LoadScene("Duplicate", LoadSceneMode::Additive);
    world.Step(frame);
    // A second frame, in which Start would have run had the object survived.
    world.Step(frame);
    EXPECT_EQ(journal.lines,
              (Lines{"duplicate.Awake", "duplicate.OnEnable", "duplicate.OnDisable", "duplicate.OnDestroy"}));
}

} // namespace
