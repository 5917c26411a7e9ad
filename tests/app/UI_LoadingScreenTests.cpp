/*
 * Steps a loading screen through its show and hide animations in fixed time slices and counts how
 * often the open callback fires. Open activates the object and calls back after the animation,
 * Close deactivates it only once the hide has run, and the later tests interrupt one with the
 * other.
 */
#include "app/AppTestSupport.h"
#include "game/UI_LoadingScreen.h"

#include <gtest/gtest.h>

namespace {

// A quarter second has an exact binary form, so four steps add up to exactly one second and the
// frame counts below have no rounding drift.
constexpr float frame = 0.25f;

// A loading screen of 1 s open and 1 s close, starting hidden.
struct LoadingScreenFixture : ::testing::Test {
    // Must stay the first member: the object is created in its world, the screen is added to that
    // object, and members are initialised in this order.
    vyrtest::AppWorld app;
    engine::GameObject& object = app.world.CreateGameObject("LoadingScreen");
    vyr::UI_LoadingScreen& screen = object.AddComponent<vyr::UI_LoadingScreen>();
    int opened = 0;

    LoadingScreenFixture() { object.SetActive(false); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(frame);
        }
    }
    // The callback holds a pointer to the fixture, which outlives the steps that may run it.
    std::function<void()> CountOpen() {
        return [this] { ++opened; };
    }
};

TEST_F(LoadingScreenFixture, OpensThenCallsBackOnceFullyShown) {
    screen.Open(CountOpen());
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(screen.ShowParameterValue());
    Frames(3);
    EXPECT_EQ(opened, 0) << "still opening";
    Frames(1);
    EXPECT_EQ(opened, 1);
    // Two more seconds, enough to reveal a callback that repeats.
    Frames(8);
    EXPECT_EQ(opened, 1);
}

TEST_F(LoadingScreenFixture, OpenOnAnOpenScreenCallsBackAtOnceWithoutReplaying) {
    screen.Open(CountOpen());
    Frames(4);
    ASSERT_EQ(opened, 1);
    screen.Open(CountOpen());
    EXPECT_EQ(opened, 2);
    Frames(8);
    EXPECT_EQ(opened, 2);
}

TEST_F(LoadingScreenFixture, ClosesThroughTheHideAnimation) {
    // An empty callback is allowed; the animation runs without it.
    screen.Open(nullptr);
    Frames(4);
    screen.Close();
    EXPECT_FALSE(screen.ShowParameterValue());
    EXPECT_TRUE(screen.IsHiding());
    Frames(3);
    EXPECT_TRUE(object.activeSelf()) << "still hiding";
    Frames(1);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(screen.IsHiding());
}

TEST_F(LoadingScreenFixture, CloseWhileHiddenDoesNothing) {
    screen.Close();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(screen.IsHiding());
}

TEST_F(LoadingScreenFixture, OpenWhileHidingTurnsBackToOpening) {
    screen.Open(nullptr);
    Frames(4);
    screen.Close();
    Frames(2);
    screen.Open(CountOpen());
    EXPECT_FALSE(screen.IsHiding());
    EXPECT_TRUE(screen.ShowParameterValue());
    EXPECT_EQ(opened, 0) << "it was hiding, so it opens again first";
    // Two seconds cover both the half second the old hide had left and the full second of opening,
    // so a hide that was not cancelled would show here.
    Frames(8);
    EXPECT_TRUE(object.activeSelf()) << "the stopped hide never deactivates the screen";
    EXPECT_EQ(opened, 1);
}

TEST_F(LoadingScreenFixture, CloseWhileHidingKeepsTheFirstHide) {
    screen.Open(nullptr);
    Frames(4);
    screen.Close();
    Frames(2);
    screen.Close();
    // Completes one second since the first Close. Had the second Close restarted the hide, the
    // screen would stay active for another half second.
    Frames(2);
    EXPECT_FALSE(object.activeSelf()) << "hidden on the first hide's schedule";
    screen.Open(CountOpen());
    Frames(8);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(opened, 1);
}

} // namespace
