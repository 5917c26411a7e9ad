/*
 * Runs a moving tutorial hand in a simulated world and checks its path, its press and release
 * events and its state after set numbers of frames. The fixture gives the hand a graphic, a circle
 * and two end points 2 units apart, and listeners count the events. The tests show the hand, step
 * the world past its delay and then read position and progress, so their frame counts depend on
 * the hand's delay and speed.
 */
#include "app/AppTestSupport.h"
#include "tutorial/TutorialHandMoving.h"

#include <gtest/gtest.h>

namespace {

using State = vyr::TutorialHand::TutorialHandState;

struct MovingFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::TutorialHandMoving& hand =
        app.world.CreateGameObject("Moving").AddComponent<vyr::TutorialHandMoving>();
    engine::Transform& from = app.world.CreateGameObject("From").transform();
    engine::Transform& to = app.world.CreateGameObject("To").transform();
    int presses = 0;
    int releases = 0;

    MovingFixture() {
        hand.hand = app.world.CreateGameObject("Graphic").transform();
        hand.circle = app.world.CreateGameObject("Circle").transform();
        to.SetPosition(engine::Vector3(2, 0, 0));
        hand.onPress.AddListener([this] { ++presses; });
        hand.onRelease.AddListener([this] { ++releases; });
    }
    void Steps(int count, float seconds = 0.125f) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(seconds);
        }
    }
};

TEST_F(MovingFixture, AYoyoHandTravelsOnceItIsVisibleReleasingAtTheEndAndPressingAtTheStart) {
    hand.Show(&from, &to);
    EXPECT_EQ(hand.hand->position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(hand.distance, 2.0f);
    Steps(2);
    EXPECT_EQ(hand.hand->position(), engine::Vector3(0, 0, 0)) << "still becoming visible";
    Steps(2);
    ASSERT_EQ(hand.CurrentState(), State::Visible);
    const float before = hand.hand->position().x;
    Steps(4);
    EXPECT_FLOAT_EQ(hand.hand->position().x - before, 0.5f) << "one unit a second";
    // Together with the four frames above this is 2.5 s of travel. The 2 units take 2 s at one
    // unit a second, so the hand has passed the end and is on its way back.
    Steps(16);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(hand.moveForward);
    EXPECT_EQ(hand.circle->position(), engine::Vector3(0, 0, 0)) << "the circle waits at the press";
    // The limit of 40 frames, or 5 s, turns a press that does not come into a failed check instead
    // of an endless loop.
    for (int frames = 0; presses == 0 && frames < 40; ++frames) {
        Steps(1);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(hand.moveForward);
    EXPECT_EQ(hand.circle->position(), hand.hand->position()) << "the circle lands where the hand pressed";
}

TEST_F(MovingFixture, ASnappingHandStartsOverAfterEachTrip) {
    hand.movement = vyr::TutorialHandMoving::MovementType::SnapToStart;
    hand.Show(&from, &to);
    int frames = 0;
    // The loop stops after the step that brings the release. The press is already counted and the
    // progress is back at 0 by then, so the jump to the start belongs to that same step.
    while (releases == 0 && frames++ < 40) {
        Steps(1);
    }
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(hand.moveForward);
    EXPECT_EQ(hand.progressCurrent, 0.0f);
}

TEST_F(MovingFixture, ShowIgnoresMissingPointsAndAVisibleHand) {
    hand.SetStartingPoint(nullptr);
    hand.SetDestinationPoint(&to);
    EXPECT_FALSE(hand.startingPoint);
    hand.SetStartingPoint(&from);
    // Without arguments, Show uses the two points set before it.
    hand.Show();
    Steps(5);
    ASSERT_EQ(hand.CurrentState(), State::Visible);
    engine::Transform& elsewhere = app.world.CreateGameObject("Elsewhere").transform();
    hand.Show(&elsewhere, &elsewhere);
    EXPECT_EQ(hand.startingPoint.get(), &from) << "a visible hand keeps its path";
    hand.Clear();
    EXPECT_EQ(hand.progressCurrent, 0.0f);
    EXPECT_EQ(hand.hand->position(), from.position());
}

} // namespace
