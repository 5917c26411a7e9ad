/*
 * Checks the pointing hand that runs back and forth between two transforms while a circle marks
 * the start. Setup picks the ends and shows the hand, world steps move it, and listeners count the
 * turns at either end. Steps of 0.125 are exact in binary, so positions can be compared for
 * equality.
 */
#include "engine/World.h"
#include "tutorial/DirectedPlacementScript.h"

#include <gtest/gtest.h>

namespace {

struct StageHandFixture : ::testing::Test {
    engine::World world;
    vyr::DirectedPlacementScript& hand =
        world.CreateGameObject("StageHand").AddComponent<vyr::DirectedPlacementScript>();
    engine::Transform& tower = world.CreateGameObject("Tower").transform();
    engine::Transform& spot = world.CreateGameObject("Spot").transform();
    int forwards = 0;
    int backwards = 0;

    StageHandFixture() {
        hand.hand = world.CreateGameObject("Hand").transform();
        hand.circle = world.CreateGameObject("Circle").transform();
        hand.onStartPlayingForward.AddListener([this] { ++forwards; });
        hand.onStartPlayingBackward.AddListener([this] { ++backwards; });
        hand.gameObject().SetActive(false);
        spot.SetPosition(engine::Vector3(0, 1, 0));
    }
};

TEST_F(StageHandFixture, TheHandTravelsFromTheTowerToTheSpotAndBackFollowingBoth) {
    int resets = 0;
    hand.onReset.AddListener([&resets] { ++resets; });
    hand.Setup(tower, spot);
    EXPECT_TRUE(hand.IsShowing());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(hand.distance, 1.0f);
    // The ends are 1 apart, and four steps of 0.125 make half a second, which brings the hand
    // halfway.
    for (int i = 0; i < 4; ++i) {
        world.Step(0.125f);
    }
    EXPECT_EQ(hand.hand->position(), engine::Vector3(0, 0.5f, 0));
    // Eight steps in total cover the distance; the ninth is the frame that turns the hand around.
    for (int i = 0; i < 5; ++i) {
        world.Step(0.125f);
    }
    EXPECT_EQ(backwards, 1);
    EXPECT_EQ(hand.hand->position(), spot.position()) << "held at the end in the turning frame";
    for (int i = 0; i < 9; ++i) {
        world.Step(0.125f);
    }
    EXPECT_EQ(forwards, 1);
    EXPECT_EQ(hand.circle->position(), tower.position()) << "the circle stays on the start";
    // Moving the tower after Setup shows that the ends are followed and not stored once.
    tower.SetPosition(engine::Vector3(4, 0, 0));
    world.Step(0.125f);
    EXPECT_EQ(hand.circle->position(), tower.position());
    hand.Hide();
    EXPECT_FALSE(hand.IsShowing());
}

TEST_F(StageHandFixture, TwoEndsInOnePlaceTurnEveryFrameWithoutMoving) {
    // The distance is 0, so a frame reaches its end at once and turns: four frames alternate into
    // two turns each way.
    hand.Setup(tower, tower);
    for (int i = 0; i < 4; ++i) {
        world.Step(0.125f);
        EXPECT_EQ(hand.hand->position(), tower.position());
    }
    EXPECT_EQ(backwards, 2);
    EXPECT_EQ(forwards, 2);
}

} // namespace
