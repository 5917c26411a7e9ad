/*
 * Checks the interaction rules of the smart controls on a simulated canvas. A tap that gets
 * through a SmartButton starts a lock of half a second that swallows further taps, while swallowed
 * taps leave the lock as it is. SmartToggle and EventingButton are checked for the events and
 * tints that their state changes send out. Time advances only through world.Step, so the tests
 * decide exactly how far apart two taps are.
 */
#include "lib/EventingButton.h"
#include "lib/SmartButton.h"
#include "lib/SmartToggle.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct SmartFixture : ::testing::Test, vyrtest::UiTestScene {
    engine::Canvas& canvas = AddCanvas("Canvas");

    // Puts the control on a 100 by 100 image placed at x. The tests aim at x + 50 and y 50 to land
    // inside it.
    template <class Control>
    Control& Add(const std::string& name, float x) {
        engine::Image& image = AddImage(canvas.transform(), name, x, 0, 100, 100);
        return image.gameObject().AddComponent<Control>();
    }
    // A tap at `x` after `seconds` more of stepped time (frames of 0.1 s).
    void TapAfter(float seconds, float x) {
        // The small margin keeps rounding in t from adding a frame: 0.3 s gives three steps of 0.1
        // s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) {
            world.Step(0.1f);
        }
        events.Click({x, 50});
        // A step of zero length gives the click a frame without adding to the time between taps.
        world.Step(0.0f);
    }
};

TEST_F(SmartFixture, TheDoubleTapLockSwallowsTapsWithinHalfASecond) {
    auto& button = Add<vyr::SmartButton>("Buy", 0);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    TapAfter(1.0f, 50);
    EXPECT_EQ(clicks, 1);
    TapAfter(0.3f, 50);
    EXPECT_EQ(clicks, 1) << "0.3 s after the first: swallowed";
    // This tap is only 0.3 s after the swallowed one. It passes because the lock counts from the
    // last accepted tap.
    TapAfter(0.3f, 50);
    EXPECT_EQ(clicks, 2) << "0.6 s after the first: passes";

    button.core.ResetInteraction();
    TapAfter(0.0f, 50);
    EXPECT_EQ(clicks, 3) << "a reset lock lets the next tap through";
    EXPECT_EQ(button.BlockInteraction(2.0f), vyr::SmartCore::BlockResult::Failed)
        << "the last tap's lock runs";
}

TEST_F(SmartFixture, ANonInteractableButtonSwallowsTapsWithoutStartingALock) {
    auto& button = Add<vyr::SmartButton>("Buy", 0);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    TapAfter(1.0f, 50);
    button.SetInteractable(true);
    // Just 0.1 s after the swallowed tap, well within the lock time, so a lock started by that tap
    // would leave clicks at 0.
    TapAfter(0.1f, 50);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmartFixture, StateEventsAndTintsFollowTheTransitions) {
    auto& toggle = Add<vyr::SmartToggle>("Sound", 200);
    std::vector<std::string> seen;
    toggle.core.useEvents = true;
    toggle.core.onNormal.AddListener([&] { seen.push_back("normal"); });
    toggle.core.onPressed.AddListener([&] { seen.push_back("pressed"); });
    toggle.core.onDisabled.AddListener([&] { seen.push_back("disabled"); });
    std::vector<engine::Color> tints;
    toggle.core.onColorTint.AddListener([&](const engine::Color& c) { tints.push_back(c); });
    // A multiplier other than 1 lets the check below tell a scaled disabled colour from a plain
    // one.
    toggle.colors.colorMultiplier = 2.0f;

    events.Press({250, 50});
    world.Step(0.1f);
    toggle.SetInteractable(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"pressed", "disabled"}));
    EXPECT_EQ(tints.back(), toggle.colors.disabledColor) << "without the multiplier";

    toggle.transition = engine::Selectable::Transition::None;
    // The press from above was never released, so enabling the toggle leads back to pressed and
    // not to normal.
    toggle.SetInteractable(true);
    EXPECT_EQ(seen.back(), "pressed") << "still held down";
    EXPECT_EQ(tints.size(), 3u) << "no tint without a colour transition";

    auto& eventing = Add<vyr::EventingButton>("Close", 400);
    std::vector<std::string> states;
    eventing.onNormal.AddListener([&] { states.push_back("normal"); });
    eventing.onDisabled.AddListener([&] { states.push_back("disabled"); });
    eventing.SetInteractable(false);
    eventing.SetInteractable(true);
    // The press adds nothing to the list, since neither the normal nor the disabled event fires
    // for it.
    events.Press({450, 50});
    world.Step(0.1f);
    EXPECT_EQ(states, (std::vector<std::string>{"disabled", "normal"}));
}

} // namespace
