#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimatorConditionMode;
using engine::GameObject;
using Type = engine::AnimatorControllerParameterType;

// Records the clip events it receives with the time they came.
class Receiver : public engine::MonoBehaviour {
public:
    Receiver() {
        RegisterInvokable("EnableClick", [this] { calls.push_back("EnableClick@" + Now()); });
        RegisterInvokable("Hit", [this] { calls.push_back("Hit@" + Now()); });
    }
    std::vector<std::string> calls;

private:
    static std::string Now() { return std::to_string(static_cast<int>(engine::Time::time() * 100.0 + 0.5)); }
};

// A chest: "Idle" until the trigger "Open", then "Opening" whose clip calls EnableClick after 0.5 s and goes
// back to "Idle" when it is done.
std::shared_ptr<engine::RuntimeAnimatorController> ChestController() {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->AddParameter("Open", Type::Trigger)
        .AddParameter("IsLocked", Type::Bool)
        .AddParameter("Speed", Type::Float)
        .AddParameter("Level", Type::Int);
    controller->AddState({"Idle", {"idle", 1.0f, true, {}}, 1.0f});
    controller->AddState({"Opening", {"open", 1.0f, false, {{0.5f, "EnableClick"}}}, 1.0f});
    controller->AddTransition(
        {"",
         "Opening",
         {{AnimatorConditionMode::If, "Open", 0.0f}, {AnimatorConditionMode::IfNot, "IsLocked", 0.0f}}});
    controller->AddTransition({"Opening", "Idle", {}, true, 1.0f});
    return controller;
}

struct AnimatorFixture : ::testing::Test {
    engine::World world;
    GameObject& chest = GameObject::Create("Chest");
    Receiver& receiver = chest.AddComponent<Receiver>();
    engine::Animator& animator = chest.AddComponent<engine::Animator>();

    AnimatorFixture() { animator.SetRuntimeAnimatorController(ChestController()); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.125f);
        }
    }
};

TEST_F(AnimatorFixture, ParametersByNameAndByCachedHash) {
    const int speed = engine::Animator::StringToHash("Speed");
    animator.SetFloat(speed, 2.5f);
    animator.SetInteger("Level", 3);
    animator.SetBool("IsLocked", true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger(engine::Animator::StringToHash("Level")), 3);
    EXPECT_TRUE(animator.GetBool("IsLocked"));
    EXPECT_EQ(animator.parameterCount(), 4);

    vyrtest::LogCapture log;
    animator.SetFloat("Missing", 1.0f);
    animator.SetInteger("Speed", 7); // a float parameter
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(log.Texts(engine::LogType::Warning).size(), 2u);

    // A new controller starts from the defaults.
    animator.SetRuntimeAnimatorController(ChestController());
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator.GetBool("IsLocked"));

    // So does a rebind of the same one, in its default state from the start.
    animator.SetFloat("Speed", 2.5f);
    animator.Play("Opening", 1.0f);
    animator.Rebind();
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.currentNormalizedTime(), 0.0f);
}

TEST_F(AnimatorFixture, ATriggerIsUsedByTheTransitionAndItsClipCallsTheHookLater) {
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetTrigger("Open");
    EXPECT_TRUE(animator.GetBool("Open"));
    Frames(1); // t = 0.25: the transition takes the trigger and the clip runs its first frame
    EXPECT_TRUE(animator.IsInState("Opening"));
    EXPECT_FALSE(animator.GetBool("Open"));
    Frames(2);
    EXPECT_TRUE(receiver.calls.empty());
    Frames(1);
    // 0.5 s into the clip, which began with the frame that ended at t = 0.125.
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"EnableClick@63"});
    Frames(6);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(receiver.calls.size(), 1u);
}

TEST_F(AnimatorFixture, AResetTriggerOrAFailingConditionKeepsTheState) {
    animator.SetTrigger("Open");
    animator.ResetTrigger("Open");
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.SetBool("IsLocked", true);
    animator.SetTrigger("Open");
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(animator.GetBool("Open")) << "an unused trigger stays set";
    animator.SetBool("IsLocked", false);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Opening"));
}

TEST_F(AnimatorFixture, AClipEventWithoutAReceiverIsLogged) {
    auto controller = ChestController();
    controller->states[1].clip.events = {{0.0f, "NobodyListens"}};
    animator.SetRuntimeAnimatorController(controller);
    vyrtest::LogCapture log;
    animator.Play("Opening");
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AnimationEvent 'NobodyListens'"));
}

// Transitions find their states by name: one from or to a name no state has is never taken, one to the
// state the animator is in only when it may go to itself, and a state without a name counts as none.
TEST(AnimatorTransitions, FollowStateNames) {
    engine::World world;
    GameObject& object = GameObject::Create("Walker");
    auto& animator = object.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->AddParameter("Go", Type::Trigger).AddParameter("Again", Type::Trigger);
    controller->AddState({"Idle", {"idle", 1.0f, true, {}}, 1.0f});
    controller->AddState({"Run", {"run", 1.0f, true, {}}, 1.0f});
    controller->AddState({"", {"none", 1.0f, true, {}}, 1.0f});
    controller->AddTransition({"Nowhere", "Run", {}});
    controller->AddTransition({"Idle", "Ghost", {}});
    controller->AddTransition({"Idle", "Run", {{AnimatorConditionMode::If, "Go", 0.0f}}});
    controller->AddTransition({"", "Run", {{AnimatorConditionMode::If, "Again", 0.0f}}});
    controller->AddTransition({"", "Idle", {{AnimatorConditionMode::If, "Go", 0.0f}}, false, 1.0f, false});
    animator.SetRuntimeAnimatorController(controller);

    world.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetTrigger("Go");
    world.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Run"));
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(animator.currentNormalizedTime(), 0.5f);

    animator.SetTrigger("Again"); // to the state it is in, which it may not
    world.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Run"));
    EXPECT_TRUE(animator.GetBool("Again"));
    EXPECT_FLOAT_EQ(animator.currentNormalizedTime(), 0.75f);

    animator.ResetTrigger("Again");
    animator.Play("");
    EXPECT_EQ(animator.currentStateName(), "");
    animator.SetTrigger("Go"); // from any state, the nameless one too
    world.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// Of the transitions that hold, the first in the controller's list is taken, whether it leaves the
// current state by name or any state; only its own triggers are used up.
TEST(AnimatorTransitions, TheFirstThatHoldsInListOrderWinsAmongNamedAndAnyStateOnes) {
    engine::World world;
    GameObject& object = GameObject::Create("Switch");
    auto& animator = object.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->AddParameter("X", Type::Trigger).AddParameter("Y", Type::Trigger);
    for (const char* name : {"A", "B", "C", "D"}) {
        controller->AddState({name, {name, 1.0f, true, {}}, 1.0f});
    }
    controller->AddTransition({"A", "C", {{AnimatorConditionMode::If, "Y", 0.0f}}});
    controller->AddTransition({"", "B", {{AnimatorConditionMode::If, "X", 0.0f}}});
    controller->AddTransition({"A", "D", {{AnimatorConditionMode::If, "X", 0.0f}}});
    controller->AddTransition({"B", "A", {{AnimatorConditionMode::If, "Y", 0.0f}}});
    controller->AddTransition({"", "D", {{AnimatorConditionMode::If, "Y", 0.0f}}});
    animator.SetRuntimeAnimatorController(controller);
    world.Step(0.25f);
    ASSERT_EQ(animator.currentStateName(), "A");
    struct Case {
        bool x;
        bool y;
        const char* state;
        bool xLeft;
    };
    const Case cases[] = {
        {true, false, "B", false}, // any state's comes before A's own
        {false, true, "A", false}, // B's own comes before the later any state's
        {true, true, "C", true},   // A's first one, which uses Y alone
        {false, false, "B", false},
    };
    for (const Case& c : cases) {
        if (c.x) {
            animator.SetTrigger("X");
        }
        if (c.y) {
            animator.SetTrigger("Y");
        }
        world.Step(0.25f);
        EXPECT_EQ(animator.currentStateName(), c.state);
        EXPECT_EQ(animator.GetBool("X"), c.xLeft) << c.state;
    }
}

// A state whose transitions all failed is tested again as soon as a value they read changes, and, while
// one of them waits for an exit time, on every frame.
TEST(AnimatorTransitions, FailedTransitionsAreTriedAgainWhenAValueChangesOrTheClipRunsOn) {
    engine::World world;
    GameObject& object = GameObject::Create("Runner");
    auto& animator = object.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->AddParameter("Speed", Type::Float)
        .AddParameter("Level", Type::Int)
        .AddParameter("Go", Type::Bool);
    for (const char* name : {"Idle", "Run", "Jump"}) {
        controller->AddState({name, {name, 1.0f, true, {}}, 1.0f});
    }
    controller->AddTransition({"Idle", "Run", {{AnimatorConditionMode::Greater, "Speed", 0.5f}}});
    controller->AddTransition({"Idle", "Jump", {{AnimatorConditionMode::Equals, "Level", 3.0f}}});
    controller->AddTransition({"Run", "Idle", {{AnimatorConditionMode::IfNot, "Go", 0.0f}}, true, 1.5f});
    controller->AddTransition({"Jump", "Idle", {{AnimatorConditionMode::If, "Go", 0.0f}}});
    animator.SetRuntimeAnimatorController(controller);
    struct Case {
        std::function<void()> change;
        const char* state;
    };
    const Case cases[] = {
        {[] {}, "Idle"},
        {[&] { animator.SetFloat("Speed", 0.4f); }, "Idle"},
        {[&] { animator.SetFloat("Speed", 0.4f); }, "Idle"},
        {[&] { animator.SetFloat("Speed", 0.6f); }, "Run"},
        {[&] { animator.SetFloat("Speed", 0.0f); }, "Run"},
        {[] {}, "Run"},
        {[] {}, "Run"},
        {[] {}, "Run"},
        {[] {}, "Run"},
        {[] {}, "Idle"}, // the clip ran one and a half times
        {[&] { animator.SetInteger("Level", 2); }, "Idle"},
        {[&] { animator.SetInteger("Level", 3); }, "Jump"},
        {[&] { animator.SetBool("Go", false); }, "Jump"},
        {[] {}, "Jump"},
        {[&] { animator.SetBool("Go", true); }, "Idle"},
        {[&] { animator.Play("Jump"); }, "Idle"},
        {[&] { animator.SetBool("Go", false); }, "Jump"}, // the level is still 3
    };
    int frame = 0;
    for (const Case& c : cases) {
        c.change();
        world.Step(0.25f);
        EXPECT_EQ(animator.currentStateName(), c.state) << "frame " << frame;
        ++frame;
    }
}

TEST(Animation, PlaysClipsByNameAndRewindsThem) {
    engine::World world;
    GameObject& object = GameObject::Create("Door");
    Receiver& receiver = object.AddComponent<Receiver>();
    auto& animation = object.AddComponent<engine::Animation>();
    animation.AddClip({"Swing", 0.5f, false, {{0.0f, "Hit"}, {0.3f, "Hit"}}});
    const auto frame = [&] { world.Step(0.125f); };

    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_TRUE(animation.Play("Swing"));
    frame();
    frame();
    EXPECT_EQ(receiver.calls.size(), 1u);
    animation.Rewind();
    frame(); // again from the start: the event at 0 runs again
    frame();
    frame(); // passes 0.3
    EXPECT_EQ(receiver.calls.size(), 3u);
    EXPECT_TRUE(animation.isPlaying());
    frame();
    EXPECT_FALSE(animation.isPlaying()) << "a clip that does not loop stops at its end";
}

} // namespace
