/*
 * Drives a combo counter through its calls and through world frames, and records its events as
 * short texts in one list. Comparing the whole list checks which events are sent and also their
 * order. The first score or time given to an idle counter starts it; frames then use up the time
 * until it stops and resets the score.
 */
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "lib/TimedComboCounter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::FloatSetting;
using vyr::IntSetting;
using vyr::TimedComboCounter;

class TimedComboCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Steps of up to 3.5 seconds must reach the counter whole, so the frame limit is raised
        // above them.
        engine::Time::SetMaximumDeltaTime(10.0f);
        counter_ = &world_.CreateGameObject("Combo").AddComponent<TimedComboCounter>();
        // Listeners are attached before Initialize so that the events it sends are recorded too.
        counter_->onComboCounterChange.AddListener(
            [this](int v) { events_.push_back("score " + std::to_string(v)); });
        counter_->onComboTimeMaxChange.AddListener([this](float v) { events_.push_back("max " + Text(v)); });
        counter_->onComboTimerChange.AddListener([this](float v) { events_.push_back("time " + Text(v)); });
        counter_->onIsRunning.AddListener([this](bool v) { events_.push_back(v ? "running" : "idle"); });
        // The time starts at 5 with a budget of 6; the score starts at 1 and stays within 0 to 10.
        counter_->Initialize(FloatSetting(5.0f, 0.0f, 6.0f), IntSetting(1, 0, 10));
    }

    // Hundredths as a whole number, so 3.0 reads 300.
    static std::string Text(float v) { return std::to_string(static_cast<int>(v * 100.0f)); }

    engine::World world_;
    TimedComboCounter* counter_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(TimedComboCounterTest, InitialisingSendsTheBudgetAndIdles) {
    EXPECT_EQ(events_, (std::vector<std::string>{"max 600", "idle"}));
    EXPECT_FALSE(counter_->isRunning);
}

TEST_F(TimedComboCounterTest, ScoreOnAnIdleCounterStartsWithTheStartScore) {
    events_.clear();
    // The 5 is not added: the call that starts the counter gives the start score of 1.
    EXPECT_EQ(counter_->AddComboScore(5), 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"time 500", "running", "score 1"}));
    EXPECT_EQ(counter_->AddComboScore(5), 6);
    EXPECT_EQ(counter_->AddComboScore(50), 10);
    EXPECT_EQ(counter_->AddComboScore(-50), 0);
}

TEST_F(TimedComboCounterTest, TimeOnAnIdleCounterIsLimitedToTheBudget) {
    counter_->AddTime(3.0f);
    // Starting gives 5 seconds, and 3 more would make 8, so the budget of 6 cuts it.
    EXPECT_FLOAT_EQ(counter_->ComboTimer(), 6.0f);
    counter_->AddTime(-2.0f);
    EXPECT_FLOAT_EQ(counter_->ComboTimer(), 4.0f);
    counter_->AddTime(-9.0f);
    EXPECT_FLOAT_EQ(counter_->ComboTimer(), 0.0f);
}

TEST_F(TimedComboCounterTest, FramesRunTheBudgetDownAndStop) {
    counter_->StartTimer();
    counter_->AddComboScore(3);
    events_.clear();
    world_.Step(2.0f);
    EXPECT_FLOAT_EQ(counter_->ComboTimer(), 3.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"time 300"}));
    events_.clear();
    world_.Step(3.5f);
    // 3 - 3.5 is reported as it is, below zero, before the score is reset and the counter goes
    // idle.
    EXPECT_EQ(events_, (std::vector<std::string>{"time -50", "score 0", "idle"}));
    EXPECT_FALSE(counter_->isRunning);
    EXPECT_EQ(counter_->ComboScore(), 0.0f);
    events_.clear();
    world_.Step(1.0f);
    EXPECT_TRUE(events_.empty());
}

} // namespace
