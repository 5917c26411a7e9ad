/*
 * A pulse scales an object along a curve over several frames and marks itself as running
 * meanwhile. The fixture uses a speed of 1, a straight curve from 0 to 1 and frames of 0.25
 * seconds, so the curve's value equals the elapsed time and a pulse takes its steps at 0.25, 0.5,
 * 0.75 and 1. The tests follow the scale from frame to frame and check what interrupts, blocks or
 * repeats a pulse.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/PulseEffect.h"

#include <gtest/gtest.h>

namespace {

using vyr::PulseEffect;

struct PulseFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Pulse");
    PulseEffect& pulse = object.AddComponent<PulseEffect>();

    PulseFixture() {
        pulse.animationSpeed = 1.0f;
        pulse.pulseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        world.Step(0.25f); // the frame time a pulse started outside a frame sees
    }
    float Scale() const { return object.transform().localScale().x; }
};

TEST_F(PulseFixture, APulseScalesAlongTheCurveAndEnds) {
    pulse.animationScale = 2.0f;
    pulse.Pulse();
    EXPECT_TRUE(pulse.isPulsing);
    // The scale is 1 plus the animation scale times the curve's value: 1 + 2 * 0.25 = 1.5 here,
    // and 1 + 2 * 1 = 3 at the end.
    EXPECT_FLOAT_EQ(Scale(), 1.5f); // first step at once: t = 0.25
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 3.0f); // t = 1
    EXPECT_TRUE(pulse.isPulsing);
    // The pulse is still marked as running in the frame that reaches t = 1; it takes one more
    // frame to end, and the scale stays where it was.
    world.Step(0.25f);
    EXPECT_FALSE(pulse.isPulsing);
    EXPECT_FLOAT_EQ(Scale(), 3.0f);
}

TEST_F(PulseFixture, APulseWhileOneRunsIsIgnored) {
    pulse.Pulse();
    world.Step(0.25f);
    pulse.Pulse();
    // The first pulse has reached t = 0.5. Had the second call started anew, the scale would be
    // back at 1.25.
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

TEST_F(PulseFixture, AnInactiveObjectDoesNotPulse) {
    object.SetActive(false);
    pulse.Pulse();
    EXPECT_FALSE(pulse.isPulsing);
}

TEST_F(PulseFixture, APulseCutOffByDeactivationCanStartAgain) {
    pulse.Pulse();
    world.Step(0.25f);
    object.SetActive(false);
    // The mark must be cleared when the object goes inactive; otherwise the next call would be
    // ignored as if a pulse were still running.
    EXPECT_FALSE(pulse.isPulsing);
    object.SetActive(true);
    pulse.Pulse();
    EXPECT_TRUE(pulse.isPulsing);
    EXPECT_FLOAT_EQ(Scale(), 1.25f); // a fresh pulse from t = 0
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

TEST_F(PulseFixture, DisablingOnlyTheScriptLetsThePulseRunOn) {
    pulse.Pulse();
    pulse.SetEnabled(false);
    EXPECT_TRUE(pulse.isPulsing);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

TEST_F(PulseFixture, ALoopingPulseRestartsOnTheFrameItEnds) {
    pulse.loop = true;
    pulse.Pulse();
    // Three frames bring the pulse from 0.25 to 1. The fourth ends it and takes the first step of
    // the next one, hence a scale of 1.25 again.
    for (int i = 0; i < 4; ++i) {
        world.Step(0.25f);
    }
    EXPECT_TRUE(pulse.isPulsing);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
}

TEST_F(PulseFixture, WithoutSpeedAPulseNeverEnds) {
    pulse.animationSpeed = 0.0f;
    pulse.Pulse();
    for (int i = 0; i < 20; ++i) {
        world.Step(0.25f);
    }
    EXPECT_TRUE(pulse.isPulsing);
    // Without speed the time stays at 0, so the scale stays at 1 + 0.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

} // namespace
