/*
 * Records the events of a Counter as texts in one list, so that a test can compare their kind,
 * value and order at once. The fixture starts the counter at 5 with an empty list, and each case
 * sets its own start value and clears the list again before it acts.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/Counter.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

class CounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        counter_ = &world_.CreateGameObject("Score").AddComponent<vyr::Counter>();
        // All three listeners append to the same list, which is what makes the order visible:
        // "changed" has to come before "up" or "down".
        counter_->onValueChanged.AddListener(
            [this](int v) { events_.push_back("changed " + std::to_string(v)); });
        counter_->onValueUp.AddListener([this](int v) { events_.push_back("up " + std::to_string(v)); });
        counter_->onValueDown.AddListener([this](int v) { events_.push_back("down " + std::to_string(v)); });
        counter_->SetValue(5);
        // Setting the start value raises events of its own, which must not show up in a test.
        events_.clear();
    }

    engine::World world_;
    vyr::Counter* counter_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(CounterTest, EventsOfEachChange) {
    using Events = std::vector<std::string>;
    struct Case {
        const char* what;
        void (*call)(vyr::Counter&);
        Events events;
        int after;
    };
    // Each case starts from 5. Setting the same value or adding zero raises nothing, and
    // subtracting a negative amount counts as going up.
    const std::vector<Case> cases = {
        {"SetValue(5)", [](vyr::Counter& c) { EXPECT_FALSE(c.SetValue(5)); }, {}, 5},
        {"Add(3)", [](vyr::Counter& c) { c.Add(3); }, {"changed 8", "up 8"}, 8},
        {"Subtract(-2)", [](vyr::Counter& c) { c.Subtract(-2); }, {"changed 7", "up 7"}, 7},
        {"Subtract(2)", [](vyr::Counter& c) { c.Subtract(2); }, {"changed 3", "down 3"}, 3},
        {"Add(0)", [](vyr::Counter& c) { c.Add(0); }, {}, 5},
        {"Subtract(0)", [](vyr::Counter& c) { c.Subtract(0); }, {}, 5},
        {"SetValue(1)", [](vyr::Counter& c) { EXPECT_TRUE(c.SetValue(1)); }, {"changed 1", "down 1"}, 1},
    };
    for (const Case& c : cases) {
        counter_->SetValue(5);
        events_.clear();
        c.call(*counter_);
        EXPECT_EQ(events_, c.events) << c.what;
        EXPECT_EQ(counter_->LastValue(), c.after) << c.what;
        EXPECT_EQ(static_cast<int>(*counter_), c.after) << c.what;
    }
}

TEST_F(CounterTest, AddAndSubtractWrapAtTheEndsOfTheIntRange) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case {
        int start;
        bool add;
        int amount;
        int after;
        const char* event;
    };
    // The direction follows the sign of the step, not a comparison of the old and new values: max
    // + 1 wraps to min and is still "up". Likewise -1 + min wraps to max and is "down", and max +
    // max gives -2 with "up".
    const Case cases[] = {
        {max, true, 1, min, "up"},   {min, false, 1, max, "down"}, {min, true, -1, max, "down"},
        {max, false, -1, min, "up"}, {-1, true, min, max, "down"}, {0, false, min, min, "up"},
        {max, true, max, -2, "up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.add ? " + " : " - ") + std::to_string(c.amount));
        // Reaching the start value may itself raise events, so the list is cleared after it and
        // before the step under test.
        counter_->SetValue(c.start);
        events_.clear();
        c.add ? counter_->Add(c.amount) : counter_->Subtract(c.amount);
        EXPECT_EQ(counter_->LastValue(), c.after);
        EXPECT_EQ(events_, (std::vector<std::string>{"changed " + std::to_string(c.after),
                                                     c.event + std::string(" ") + std::to_string(c.after)}));
    }
}

} // namespace
