/*
 * Tweens are built with chained settings and then advanced by hand with fixed frames, so each
 * expected value can be worked out from the elapsed time. The active tweens live in static state
 * shared by all the tests, and their setters write into the fixture. The last test lets
 * World::Step do the advancing instead.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/Tweening.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::Ease;
using platform::Tweening;

struct TweenFixture : ::testing::Test {
    // Tweens left running hold lambdas that capture this fixture, so they have to go before its
    // members do, and before the next test counts active tweens.
    ~TweenFixture() override { Tweening::KillAll(); }
    float value = 0.0f;
    platform::Tween ValueTo(float end, float duration) {
        return Tweening::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    static void Run(float seconds, float frame = 0.125f) {
        // The small tolerance prevents an extra frame when the summed time falls just short of the
        // target. With the default frame, Run(0.5f) makes four updates of 0.125.
        for (float t = 0.0f; t < seconds - 1e-6f; t += frame) {
            Tweening::Update(frame, frame);
        }
    }
};

TEST_F(TweenFixture, AValueMovesAlongItsEaseAndCompletesOnce) {
    int completions = 0;
    ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Run(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweening::TotalActiveTweens(), 0);

    value = 0.0f;
    ValueTo(1.0f, 1.0f).SetEase(Ease::InQuad);
    Run(0.5f);
    // Quadratic easing at half time gives 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(platform::Easing::Evaluate(Ease::OutBounce, 1.0f), 1.0f);
    EXPECT_GT(platform::Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f) << "Back overshoots";
}

TEST_F(TweenFixture, TheStartValueIsReadWhenTheTweenFirstRunsAfterItsDelay) {
    ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 4.0f;
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Run(0.5f);
    // The start is 4, read after the delay, so half way is 4 + (10 - 4) * 0.5 = 7. A start read at
    // creation would give 5.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenFixture, TweensAreKilledAndRestartedById) {
    int killed = 0;
    // Without SetAutoKill(false) the tween would be gone at its end, and the Restart below would
    // find nothing.
    ValueTo(8.0f, 1.0f).SetEase(Ease::Linear).SetId("fill").SetAutoKill(false).OnKill([&] { ++killed; });
    ValueTo(8.0f, 1.0f).SetId(7);
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_FALSE(Tweening::IsTweening("fill")) << "complete but kept";
    EXPECT_EQ(Tweening::Restart("fill"), 1);
    EXPECT_FLOAT_EQ(value, 0.0f) << "back at the start value";
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_TRUE(Tweening::IsTweening("fill"));
    // The true argument moves the value from 2 to its end, 8, before the tween is removed.
    EXPECT_EQ(Tweening::Kill("fill", true), 1);
    EXPECT_FLOAT_EQ(value, 8.0f) << "killed with completion";
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Tweening::Kill("fill"), 0);
    EXPECT_EQ(Tweening::Restart("fill"), 0);
    EXPECT_EQ(Tweening::Kill(7), 0) << "the other one auto-killed at its end";
}

TEST_F(TweenFixture, LoopsYoyoAndUnscaledTime) {
    ValueTo(4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, platform::LoopType::Yoyo);
    Run(1.5f);
    // The first loop takes 1 second to reach 4, and the remaining half second brings it back to 2.
    EXPECT_FLOAT_EQ(value, 2.0f) << "half way back";
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);

    float other = 0.0f;
    Tweening::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // The first argument is scaled time and the second unscaled; SetUpdate(true) makes the tween
    // follow the second.
    Tweening::Update(0.0f, 0.5f); // a paused game still runs unscaled tweens
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenFixture, ADestroyedTargetOrAThrowingSetterEndsTheTween) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Bar");
    platform::Tween tween = ValueTo(1.0f, 1.0f).SetTarget(&object);
    // The target goes before any update has run, so the value must stay at 0.
    engine::Object::DestroyImmediate(&object);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsActive());

    vyrtest::LogCapture log;
    platform::Tween broken =
        Tweening::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f);
    Run(0.25f);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "bad setter"));
}

TEST_F(TweenFixture, TheWorldStepsTweensInItsUpdates) {
    engine::World world;
    ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(0.25f); // the runner starts this frame
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

} // namespace
