/*
 * Checks the order in which MonoBehaviour's hooks run as objects are activated, moved, stepped and
 * destroyed. Each Probe writes its hook calls, prefixed with its name, into a Journal that the
 * tests compare and clear between phases. A hook can also carry a function of the test's own,
 * which is how objects get switched, created or destroyed, or exceptions thrown, in the middle of
 * a pass. Activation hooks run at once inside the call that causes them, while Start, the updates
 * and Destroy wait for World::Step.
 */
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ScriptProbe.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using engine::GameObject;
using engine::Ref;
using vyrtest::Journal;
using vyrtest::Probe;
using Lines = std::vector<std::string>;

constexpr float frame = 1.0f / 60;

TEST(MonoBehaviour, AddedToAnActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    // Declared before the world so that it is destroyed after it: tearing down the world still
    // runs hooks that write here.
    Journal journal;
    engine::World world;
    GameObject::Create("A").AddComponent<Probe>(journal, "a");
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable"}));
    world.Step(frame);
    world.Step(frame);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                    "a.Update", "a.LateUpdate"}));
}

TEST(MonoBehaviour, ScriptOnInactiveObjectWaitsForActivationAndDisabledScriptStillWakes) {
    Journal journal;
    engine::World world;
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    auto& probe = object.AddComponent<Probe>(journal, "a");
    // Neither active nor enabled, so two conditions have to be met before it starts.
    probe.SetEnabled(false);
    world.Step(frame);
    EXPECT_TRUE(journal.lines.empty());

    object.SetActive(true);
    // Awake depends on the object being active, not on the script being enabled; OnEnable and
    // Start wait for the script.
    EXPECT_EQ(journal.lines, (Lines{"a.Awake"}));
    world.Step(frame);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake"}));

    probe.SetEnabled(true);
    world.Step(frame);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(MonoBehaviour, ActivationCascadesThroughTheHierarchy) {
    Journal journal;
    engine::World world;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.transform());
    GameObject& grandchild = GameObject::Create("Grandchild", &child.transform());
    // Off by its own switch, so switching the root must pass over it until it is turned on.
    grandchild.SetActive(false);
    root.AddComponent<Probe>(journal, "root");
    child.AddComponent<Probe>(journal, "child");
    grandchild.AddComponent<Probe>(journal, "grandchild");
    journal.Clear();

    root.SetActive(false);
    // Parents come before children. The grandchild is not mentioned, since it was never enabled.
    EXPECT_EQ(journal.lines, (Lines{"root.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    journal.Clear();

    grandchild.SetActive(true); // its parent is still inactive
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(grandchild.activeInHierarchy());

    root.SetActive(true);
    // Root and child were awake already and just get OnEnable; the grandchild wakes for the first
    // time.
    EXPECT_EQ(journal.lines,
              (Lines{"root.OnEnable", "child.OnEnable", "grandchild.Awake", "grandchild.OnEnable"}));
    EXPECT_TRUE(grandchild.activeInHierarchy());
}

// The cascade passes over children that are off themselves; a hook that switches a child on or off before
// the cascade reaches it wakes or puts it to sleep once, as its object is.
TEST(MonoBehaviour, HooksThatSwitchChildrenDuringTheCascadeLeaveEachScriptAsItsObjectIs) {
    Journal journal;
    engine::World world;
    GameObject& root = GameObject::Create("Root");
    GameObject& first = GameObject::Create("First", &root.transform());
    GameObject& off = GameObject::Create("Off", &root.transform());
    GameObject& on = GameObject::Create("On", &root.transform());
    GameObject& below = GameObject::Create("Below", &off.transform());
    off.SetActive(false);
    root.SetActive(false);
    auto& firstProbe = first.AddComponent<Probe>(journal, "first");
    off.AddComponent<Probe>(journal, "off");
    below.AddComponent<Probe>(journal, "below");
    on.AddComponent<Probe>(journal, "on");
    // Runs while root's cascade is at the first child, before it reaches the other two.
    firstProbe.onEnable = [&] {
        off.SetActive(true);
        on.SetActive(false);
    };
    root.SetActive(true);
    // Off and its child wake once although both the hook and the cascade concern them, and On
    // doesn't even get Awake because it was switched off in time.
    EXPECT_EQ(journal.lines, (Lines{"first.Awake", "first.OnEnable", "off.Awake", "off.OnEnable",
                                    "below.Awake", "below.OnEnable"}));
    EXPECT_FALSE(on.activeInHierarchy());
    journal.Clear();

    // Left in place, it would switch On off again when the root comes back.
    firstProbe.onEnable = nullptr;
    firstProbe.onDisable = [&] { on.SetActive(true); }; // under a root that is going to sleep
    root.SetActive(false);
    // On's own switch is set during the pass, but its parent is inactive, so it stays asleep until
    // the root is activated again.
    EXPECT_EQ(journal.lines, (Lines{"first.OnDisable", "off.OnDisable", "below.OnDisable"}));
    journal.Clear();
    root.SetActive(true);
    EXPECT_EQ(journal.lines,
              (Lines{"first.OnEnable", "off.OnEnable", "below.OnEnable", "on.Awake", "on.OnEnable"}));
}

TEST(MonoBehaviour, ReparentingUnderAnInactiveObjectDisables) {
    Journal journal;
    engine::World world;
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<Probe>(journal, "object");
    journal.Clear();
    object.transform().SetParent(&hidden.transform());
    // The object's own switch is untouched; its new parent makes it inactive.
    EXPECT_EQ(journal.lines, (Lines{"object.OnDisable"}));
    EXPECT_FALSE(object.activeInHierarchy());
}

TEST(MonoBehaviour, AHookThatDeactivatesItsOwnObjectLeavesTheStateConsistent) {
    Journal journal;
    engine::World world;
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    auto& first = object.AddComponent<Probe>(journal, "first");
    object.AddComponent<Probe>(journal, "second");
    // Switches the object off between the first script's OnEnable and the second script's Awake,
    // so the second must not wake at all.
    first.onEnable = [&] { object.SetActive(false); };
    object.SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"first.Awake", "first.OnEnable", "first.OnDisable"}));
    EXPECT_FALSE(object.activeInHierarchy());
    world.Step(frame);
    EXPECT_EQ(journal.lines.size(), 3u);
}

TEST(MonoBehaviour, ObjectsCreatedDuringAnUpdateStartNextFrame) {
    Journal journal;
    engine::World world;
    auto& spawner = GameObject::Create("Spawner").AddComponent<Probe>(journal, "spawner");
    world.Step(frame);
    journal.Clear();
    spawner.onUpdate = [&] {
        spawner.onUpdate = nullptr;
        GameObject::Create("Spawned").AddComponent<Probe>(journal, "spawned");
    };
    world.Step(frame);
    // Awake and OnEnable run inside AddComponent, in the middle of the spawner's update; the new
    // script's Start, Update and LateUpdate are held back for this frame.
    EXPECT_EQ(journal.lines,
              (Lines{"spawner.Update", "spawned.Awake", "spawned.OnEnable", "spawner.LateUpdate"}));
    journal.Clear();
    world.Step(frame);
    // Start comes before the updates of the frame, even before those of the older object.
    EXPECT_EQ(journal.lines, (Lines{"spawned.Start", "spawner.Update", "spawned.Update", "spawner.LateUpdate",
                                    "spawned.LateUpdate"}));
}

TEST(MonoBehaviour, AnExceptionInOneUpdateIsLoggedAndTheOthersStillUpdate) {
    Journal journal;
    vyrtest::LogCapture log;
    engine::World world;
    auto& first = GameObject::Create("First").AddComponent<Probe>(journal, "first");
    auto& broken = GameObject::Create("Broken").AddComponent<Probe>(journal, "broken");
    auto& last = GameObject::Create("Last").AddComponent<Probe>(journal, "last");
    // Thrown in both frames: the script isn't switched off after a failure, and the logged error
    // names the object.
    broken.onUpdate = [] { throw std::runtime_error("update went wrong"); };
    world.Step(frame);
    world.Step(frame);
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(broken.updates, 2);
    EXPECT_EQ(last.updates, 2);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (Lines{"update went wrong (Broken)", "update went wrong (Broken)"}));
}

TEST(MonoBehaviour, ExceptionsInOtherHooksAreContainedToo) {
    vyrtest::LogCapture log;
    Journal journal;
    engine::World world;
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    auto& probe = object.AddComponent<Probe>(journal, "a");
    probe.onAwake = [] { throw std::runtime_error("awake failed"); };
    probe.onStart = [] { throw std::logic_error("start failed"); };
    // Not a std::exception, so there is no text to log and the message reads "unknown exception".
    probe.onDestroy = [] { throw 42; };
    object.SetActive(true);
    world.Step(frame);
    EXPECT_EQ(probe.updates, 1); // a failing Start does not stop the updates
    engine::Object::Destroy(&object);
    world.Step(frame);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (Lines{"awake failed (A)", "start failed (A)", "unknown exception (A)"}));
}

TEST(MonoBehaviour, DestroyRunsOnDisableThenOnDestroyForTheWholeTree) {
    Journal journal;
    engine::World world;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.transform());
    root.AddComponent<Probe>(journal, "root");
    child.AddComponent<Probe>(journal, "child");
    GameObject& sleeping = GameObject::Create("Sleeping", &root.transform());
    sleeping.SetActive(false);
    sleeping.AddComponent<Probe>(journal, "sleeping"); // never woken: no OnDestroy
    world.Step(frame);
    journal.Clear();

    engine::Object::Destroy(&root);
    // Nothing has run yet: the tree still updates in the next step and goes after LateUpdate.
    EXPECT_TRUE(journal.lines.empty());
    world.Step(frame);
    // The whole tree is disabled before the first OnDestroy runs.
    EXPECT_EQ(journal.lines,
              (Lines{"root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate", "root.OnDisable",
                     "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
}

TEST(MonoBehaviour, DestroyingAnObjectFromItsOwnOnDestroyChainIsSafe) {
    Journal journal;
    engine::World world;
    // A Ref tests false once its object is destroyed, which a plain reference couldn't tell.
    Ref<GameObject> other = GameObject::Create("Other");
    GameObject& first = GameObject::Create("First");
    auto& probe = first.AddComponent<Probe>(journal, "first");
    probe.onDestroy = [&] {
        // Both calls take effect within the same step: Other is gone when it ends, and the object
        // born here is the one that is left.
        engine::Object::Destroy(other);
        GameObject::Create("BornInOnDestroy");
    };
    engine::Object::Destroy(&first);
    world.Step(frame);
    EXPECT_FALSE(other);
    EXPECT_EQ(world.GameObjectCount(), 1u);
}

TEST(MonoBehaviour, WorldTeardownDisablesAndDestroysEveryScript) {
    Journal journal;
    {
        // The inner block ends the world's life while the journal is still there to read.
        engine::World world;
        GameObject::Create("A").AddComponent<Probe>(journal, "a");
        world.Step(frame);
        journal.Clear();
    }
    EXPECT_EQ(journal.lines, (Lines{"a.OnDisable", "a.OnDestroy"}));
}

TEST(MonoBehaviour, ApplicationMessagesReachActiveEnabledScripts) {
    Journal journal;
    engine::World world;
    GameObject::Create("On").AddComponent<Probe>(journal, "on");
    auto& off = GameObject::Create("Off").AddComponent<Probe>(journal, "off");
    off.SetEnabled(false);
    journal.Clear();
    // Sent without a step, so the lines show that the messages are delivered inside these calls.
    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    world.SendLowMemory();
    world.SendApplicationQuit();
    EXPECT_EQ(journal.lines, (Lines{"on.OnApplicationPause(true)", "on.OnApplicationFocus(false)",
                                    "on.OnLowMemory", "on.OnApplicationQuit"}));
}

class StartsDisabled : public Probe {
public:
    // Switched off before Awake, so AddComponent has to wake the script without enabling it.
    explicit StartsDisabled(Journal& journal) : Probe(journal, "quiet") { SetEnabled(false); }
};

TEST(MonoBehaviour, AScriptMaySwitchItselfOffInItsConstructor) {
    Journal journal;
    engine::World world;
    auto& quiet = GameObject::Create("A").AddComponent<StartsDisabled>(journal);
    world.Step(frame);
    EXPECT_EQ(journal.lines, (Lines{"quiet.Awake"}));
    EXPECT_FALSE(quiet.isActiveAndEnabled());
}

} // namespace
