/*
 * Exercises a component that carries an object from its current pose to a randomly drawn target
 * along a curve, covering position, rotation, scale, local space, hiding at the end and automatic
 * starts. Animate draws the target and takes the first step itself; later world steps continue the
 * run. The fixture makes a run last one second in frames of a quarter second, so one call plus
 * three frames completes it.
 */
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/AnimateRandomly.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using vyr::AnimateRandomly;

struct AnimateFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Coin");
    AnimateRandomly& animate = object.AddComponent<AnimateRandomly>();

    AnimateFixture() {
        animate.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // Both ends of each range are equal, so the random draw can only give 2 and -1, and the
        // tests can expect exact positions.
        animate.distanceX = {2.0f, 2.0f};
        animate.distanceY = {-1.0f, -1.0f};
        object.transform().SetPosition({1.0f, 1.0f, 0.0f});
        // Stepping once before any run sets the frame time to 0.25, which the immediate first step
        // of Animate then uses.
        world.Step(0.25f);
    }
    Vector3 Position() const { return object.transform().position(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.25f);
        }
    }
};

TEST_F(AnimateFixture, ARunMovesFromTheCurrentPoseToItsTarget) {
    animate.Animate();
    EXPECT_EQ(animate.spawnPosition, Vector3(1.0f, 1.0f, 0.0f));
    // A quarter of the offset (2, -1) added to the start (1, 1) gives (1.5, 0.75).
    EXPECT_EQ(Position(), Vector3(1.5f, 0.75f, 0.0f)); // first step at once
    Frames(3);
    EXPECT_EQ(Position(), Vector3(3.0f, 0.0f, 0.0f));
    // Further frames after the end must not move the object beyond its target.
    Frames(5);
    EXPECT_EQ(Position(), Vector3(3.0f, 0.0f, 0.0f));
}

TEST_F(AnimateFixture, TheCurveCannotCarryItPastItsTargets) {
    animate.curve = engine::AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 3.0f);
    animate.doScaling = true;
    animate.scaling = {2.0f, 2.0f};
    animate.Animate();
    EXPECT_EQ(Position(), Vector3(1.0f, 1.0f, 0.0f)); // e below 0 stays at the start
    Frames(3);
    // The curve ends at 3, which without a limit would put x at 1 + 2 * 3 = 7; the run stops at
    // the target 3 instead.
    EXPECT_EQ(Position(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(object.transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(AnimateFixture, RotationsInterpolateTheEulerAngles) {
    animate.doPositions = false;
    animate.doRotations = true;
    animate.rotation = {40.0f, 40.0f};
    animate.Animate();
    Frames(3);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 40.0f, 1e-3f);
    EXPECT_EQ(Position(), Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(AnimateFixture, LocalPositionsAreAnimatedUnderAParent) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    object.transform().SetParent(&parent.transform(), false);
    object.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    animate.useLocalPosition = true;
    animate.Animate();
    Frames(4);
    // The target is relative to the parent: in world space the parent's 10 would be added to x.
    EXPECT_EQ(object.transform().localPosition(), Vector3(2.0f, -1.0f, 0.0f));
}

TEST_F(AnimateFixture, WithoutSpeedARunNeverEnds) {
    animate.speed = 0.0f;
    animate.hideWhenDone = true;
    animate.Animate();
    // Twenty frames are five seconds, far longer than a normal run, yet progress stays at zero and
    // the hiding at the end is never reached.
    Frames(20);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(Position(), Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(AnimateFixture, WithNoChannelsItWaitsThenHides) {
    animate.doPositions = false;
    animate.hideWhenDone = true;
    animate.Animate();
    // After four frames, one full second, the object is still shown; the fifth frame hides it.
    Frames(4);
    EXPECT_TRUE(object.activeSelf());
    Frames(1);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(Position(), Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(AnimateFixture, AnimateShowsAndEnablesAHiddenObject) {
    object.SetActive(false);
    animate.SetEnabled(false);
    animate.Animate();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(animate.enabled());
    EXPECT_EQ(Position(), Vector3(1.5f, 0.75f, 0.0f));
}

TEST_F(AnimateFixture, AutoStartRunsOnEveryEnable) {
    animate.autoStart = true;
    // Switching off and on again produces a fresh enable after autoStart was set, and that alone
    // starts the run.
    animate.SetEnabled(false);
    animate.SetEnabled(true);
    EXPECT_EQ(Position(), Vector3(1.5f, 0.75f, 0.0f));
}

TEST_F(AnimateFixture, SeededRunsDrawTheSameTargets) {
    animate.distanceX = {-5.0f, 5.0f};
    animate.distanceY = {-5.0f, 5.0f};
    auto run = [this] {
        // Both the start position and the seed are reset, since the target is an offset from the
        // current position and either one would change the result.
        object.transform().SetPosition({0.0f, 0.0f, 0.0f});
        engine::Random::InitState(42);
        animate.Animate();
        Frames(4);
        return Position();
    };
    const Vector3 first = run();
    EXPECT_EQ(run(), first);
    EXPECT_LE(std::abs(first.x), 5.0f);
}

} // namespace
