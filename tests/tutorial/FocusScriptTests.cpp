/*
 * Checks a frame of border images that fades in when shown, fades out when it stops being visible
 * and then switches its object off. Both images are children of the focus object, their colour
 * comes from the dark theme of the art settings, and the alpha follows the time stepped.
 */
#include "engine/Image.h"
#include "engine/World.h"
#include "game/ArtSettings.h"
#include "tutorial/FocusScript.h"

#include <gtest/gtest.h>

namespace {

struct FocusFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Focus");
    vyr::FocusScript& focus = object.AddComponent<vyr::FocusScript>();
    engine::Image& left = world.CreateGameObject("Left", &object.transform()).AddComponent<engine::Image>();
    engine::Image& right = world.CreateGameObject("Right", &object.transform()).AddComponent<engine::Image>();

    FocusFixture() {
        auto& art = world.CreateGameObject("Art").AddComponent<vyr::ArtSettings>();
        art.darkTheme.overlayColor = engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
        focus.artSettings = art;
    }
};

TEST_F(FocusFixture, TheFrameTakesTheDarkThemeAndFadesInOverASecond) {
    focus.ShowFocus();
    // A step of zero length lets the update run while the fade stays at its start.
    world.Step(0.0f);
    EXPECT_EQ(focus.borderList.size(), 2u);
    EXPECT_EQ(left.color().r, 0.2f) << "the theme's overlay colour";
    EXPECT_EQ(left.color().a, 0.0f);
    for (int i = 0; i < 4; ++i) {
        world.Step(0.125f);
    }
    EXPECT_EQ(right.color().a, 0.5f);
    // This brings the total to 14 * 0.125 = 1.75 seconds, well past the full second.
    for (int i = 0; i < 10; ++i) {
        world.Step(0.125f);
    }
    EXPECT_EQ(right.color().a, 1.0f) << "capped at the maximum";
    EXPECT_TRUE(focus.IsVisible());
    EXPECT_EQ(right.color().b, 0.4f);
}

TEST_F(FocusFixture, HidingRightAfterShowingIsImmediate) {
    focus.ShowFocus();
    focus.HideFocus();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(focus.IsVisible());
}

TEST_F(FocusFixture, AFrameThatStopsBeingVisibleFadesOutAndDeactivatesOnReachingZero) {
    focus.ShowFocus();
    for (int i = 0; i < 3; ++i) {
        world.Step(0.125f);
    }
    // Three steps brought the alpha to 0.375; with the flag cleared directly, three more must take
    // it back to 0, where the object goes off.
    focus.isVisible = false;
    for (int i = 0; i < 3; ++i) {
        world.Step(0.125f);
    }
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(left.color().a, 0.0f);
    // One step up and one down end at alpha 0 again, where the object would go off without this
    // flag.
    focus.test = true;
    focus.ShowFocus();
    world.Step(0.125f);
    focus.isVisible = false;
    world.Step(0.125f);
    EXPECT_TRUE(object.activeSelf()) << "the test switch keeps it up";
}

} // namespace
