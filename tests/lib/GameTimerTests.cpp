/*
 * Drives GameTimer with a controller whose clock is set by hand, so that game time and engine time
 * can move apart. The fixture puts the controller into the static
 * AbstractGameController::instance, and the timers get their time through it. One test pins down
 * the moment a timer counts as done, the other what it answers while no controller exists and
 * after a new one takes over.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/AbstractGameController.h"
#include "lib/GameTimer.h"

#include <gtest/gtest.h>

namespace {

using vyr::AbstractGameController;
using vyr::GameTimer;

class FakeGameController : public AbstractGameController {
public:
    float GameTime() const override { return gameTime; }
    void SetGameTime(float seconds) override { gameTime = seconds; }
    float gameTime = 0.0f;
};

class GameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller_ = &world_.CreateGameObject("GameController").AddComponent<FakeGameController>();
        AbstractGameController::instance = controller_;
    }
    // The instance is static and outlives the fixture, so it is cleared before the next test.
    void TearDown() override { AbstractGameController::instance.reset(); }

    engine::World world_;
    FakeGameController* controller_ = nullptr;
};

TEST_F(GameTimerTest, CountsGameTimeNotFrameTime) {
    GameTimer timer(2.0f);
    controller_->SetGameTime(10.0f);
    timer.Start();
    world_.Step(0.25f); // engine time moves, game time does not
    world_.Step(0.25f);
    EXPECT_FALSE(timer.IsDone());
    controller_->SetGameTime(12.0f);
    // At exactly 2 s the lerp value is already 1, yet the timer is not done: the end must be
    // passed, not just reached.
    EXPECT_FALSE(timer.IsDone());
    EXPECT_FLOAT_EQ(timer.LerpValue(), 1.0f);
    controller_->SetGameTime(12.5f);
    EXPECT_TRUE(timer.IsDone());
    // Time left goes negative after the end: 2.0 - (12.5 - 10.0) = -0.5.
    EXPECT_EQ(timer.ToString(1, "s"), "-0.5s");
}

TEST_F(GameTimerTest, AnswersAsStoppedWithoutAController) {
    GameTimer timer(2.0f);
    GameTimer autoStart(2.0f, true);
    controller_->SetGameTime(5.0f);
    timer.Start();
    autoStart.Start();
    controller_->SetGameTime(6.0f);
    EXPECT_FLOAT_EQ(timer.LerpValue(), 0.5f);

    engine::Object::DestroyImmediate(&controller_->gameObject());
    ASSERT_EQ(AbstractGameController::AbstractGC(), nullptr);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.IsDone());
    EXPECT_TRUE(autoStart.IsDone());
    EXPECT_EQ(timer.LerpValue(), 0.0f);

    // A new controller: the timer goes on from its stored times.
    auto& next = world_.CreateGameObject("Next").AddComponent<FakeGameController>();
    AbstractGameController::instance = &next;
    next.SetGameTime(7.5f);
    EXPECT_TRUE(timer.IsRunning());
    // Started at 5.0 for 2 s, the timer ended at 7.0. It still counts as running, since being done
    // does not stop it.
    EXPECT_TRUE(timer.IsDone());
}

} // namespace
