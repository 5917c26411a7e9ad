/*
 * Steps a retry popup past its 0.5 s and expects the field holding the remaining time to read -1
 * once it has closed.
 */
#include "battle/RetryGroup.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(RetryGroup, ClosesItselfWhenItsTimeRunsOut) {
    engine::World world;
    auto& popup = world.CreateGameObject("RetryGroup").AddComponent<vyr::RetryGroup>();
    popup.timeBonusGroupRetryPopUpVisible = 0.5f;
    world.Step(0.25f); // a popup steps itself every frame
    EXPECT_GT(popup.timeBonusGroupRetryPopUpVisible, 0.0f);
    world.Step(0.3f);
    EXPECT_EQ(popup.timeBonusGroupRetryPopUpVisible, -1.0f) << "closed";
}

} // namespace
