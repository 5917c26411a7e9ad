/*
 * Drives a fill bar and a timer through simulated frames and checks the values they show and the
 * events they raise. The fixture wires the bar to an image, an anchored tip and a formatted text,
 * and records the animation's start and end events as strings. The tests set a goal with SetFill,
 * advance the world with fixed frame times and then read the results. A fill moves at once by the
 * time of the frame it starts in, so the animated tests step the world before they call SetFill.
 */
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "lib/SetTextUI.h"
#include "lib/UIFillbar.h"
#include "lib/UITimer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Members initialise in declaration order, so world exists before the first object is created, and
// barObject before the children parented to it. Keep that order when adding members.
struct FillFixture : ::testing::Test {
    engine::World world;
    GameObject& barObject = engine::RectTransform::Create("Bar");
    vyr::UIFillbar& bar = barObject.AddComponent<vyr::UIFillbar>();
    engine::Image& image =
        engine::RectTransform::Create("Fill", &barObject.transform()).AddComponent<engine::Image>();
    engine::RectTransform& anchor =
        *engine::RectTransform::Of(engine::RectTransform::Create("Tip", &barObject.transform()));
    engine::Text& amount = GameObject::Create("Amount").AddComponent<engine::Text>();
    std::vector<std::string> events;

    FillFixture() {
        bar.fill = &image;
        bar.anchorX = &anchor;
        auto& setter = amount.gameObject().AddComponent<vyr::SetTextUI>();
        setter.textUI = &amount;
        // Two decimals, so a full bar reads "1.00" in the text.
        setter.stringFormat = "{0:F2}";
        bar.txtAmount = &setter;
        bar.onFillAnimationStart.AddListener(
            [this](float f) { events.push_back("start " + std::to_string(f)); });
        bar.onFillAnimationEnd.AddListener([this](float f) { events.push_back("end " + std::to_string(f)); });
    }
    // Counts the frames the bar needs to finish. The cap of 100 ends the loop when an animation
    // never stops, and the test then fails on its expectations instead of hanging.
    int FramesUntilIdle(float frame) {
        int frames = 0;
        while (bar.IsAnimating() && frames < 100) {
            world.Step(frame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(FillFixture, AnAnimatedFillRaisesItsEventsOnceAndEndsExactlyOnTheGoal) {
    world.Step(0.05f); // frame time of the frame the fill starts in
    bar.SetFill(1.0f, 2.0f);
    EXPECT_TRUE(bar.IsAnimating());
    const int frames = FramesUntilIdle(0.05f);
    // 0.1 at once (0.05 s at speed 2), then 0.1 a frame: on the goal after nine frames, done on the tenth.
    EXPECT_EQ(frames, 10);
    // std::to_string writes six decimals, hence the long numbers.
    EXPECT_EQ(events, (std::vector<std::string>{"start 0.000000", "end 1.000000"}));
    EXPECT_FLOAT_EQ(bar.fillCurrent, 1.0f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(anchor.anchorMax().x, 1.0f);
    EXPECT_EQ(amount.text(), "1.00");
}

TEST_F(FillFixture, ANewGoalDuringTheAnimationKeepsTheRunningRoutine) {
    world.Step(0.1f);
    bar.SetFill(1.0f, 1.0f);
    world.Step(0.1f);
    // The bar stands at 0.2 here: 0.1 at once and 0.1 from the step. The new goal only changes
    // where the running animation ends, so there is still one start and one end event.
    bar.SetFill(0.25f, 1.0f);
    FramesUntilIdle(0.1f);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events.front(), "start 0.000000");
    EXPECT_FLOAT_EQ(bar.fillCurrent, 0.25f);
}

TEST_F(FillFixture, FillsJumpWithoutSpeedOrWhenTheBarIsHidden) {
    std::vector<float> fills;
    bar.onFill.AddListener([&](float f) { fills.push_back(f); });
    bar.range = {0.0f, 200.0f};
    bar.SetFill(50.0f, 0.0f);
    EXPECT_FALSE(bar.IsAnimating());
    // 50 in a range of 0 to 200 is a quarter. The image and onFill get this fraction, while
    // fillCurrent keeps the raw value, as the 100 below shows.
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    barObject.SetActive(false);
    bar.SetFill(100.0f, 2.0f);
    EXPECT_FALSE(bar.IsAnimating());
    EXPECT_FLOAT_EQ(bar.fillCurrent, 100.0f);
    EXPECT_EQ(fills, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_TRUE(events.empty());
    bar.SetTargetValue(400.0f);
    // The target reads back as given, even though 400 lies above the range's end of 200.
    EXPECT_FLOAT_EQ(bar.TargetValue(), 400.0f);
}

TEST_F(FillFixture, DisablingStopsTheAnimationWhereItIs) {
    world.Step(0.1f);
    bar.SetFill(1.0f, 1.0f);
    world.Step(0.1f);
    bar.SetEnabled(false);
    EXPECT_FALSE(bar.IsAnimating());
    const float stopped = bar.fillCurrent;
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(bar.fillCurrent, stopped);
    // 0.1 at once when the fill started plus 0.1 from the one step before the bar was disabled.
    EXPECT_NEAR(stopped, 0.2f, 1e-5f);
}

TEST(UITimer, TheFractionIsZeroWithoutAMaximum) {
    engine::World world;
    auto& timer = GameObject::Create("Timer").AddComponent<vyr::UITimer>();
    std::vector<float> seen;
    timer.onLerpChange.AddListener([&](float f) { seen.push_back(f); });
    timer.SetCurrent(5.0f);
    timer.SetMax(10.0f);
    timer.SetCurrent(20.0f);
    // 5 without a maximum gives 0, 5 of 10 gives 0.5, and 20 of 10 is held at 1.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

} // namespace
