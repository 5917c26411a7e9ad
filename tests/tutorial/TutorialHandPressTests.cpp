/*
 * Counts the presses of a pressing hand over simulated time, first while it stays enabled and then
 * after its object is switched off and on.
 */
#include "engine/World.h"
#include "tutorial/TutorialHandPress.h"

#include <gtest/gtest.h>

namespace {

TEST(TutorialHandPress, PressesEveryDelayWhileEnabledAndStartsAfreshWhenEnabledAgain) {
    engine::World world;
    auto& hand = world.CreateGameObject("Hand").AddComponent<vyr::TutorialHandPress>();
    int presses = 0;
    hand.onPress.AddListener([&presses] { ++presses; });
    for (int frame = 0; frame < 16; ++frame) {
        world.Step(0.125f);
    }
    EXPECT_EQ(presses, 4) << "every 0.5 s over 2 s";
    // Leaves the hand halfway through its 0.5 s delay. If that half survived the switch, a press
    // would come on the second of the three frames below.
    world.Step(0.25f);
    hand.gameObject().SetActive(false);
    hand.gameObject().SetActive(true);
    presses = 0;
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(0.125f);
    }
    EXPECT_EQ(presses, 0) << "a full delay after enabling";
    world.Step(0.125f);
    EXPECT_EQ(presses, 1);
}

} // namespace
