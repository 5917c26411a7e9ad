/*
 * Checks how a round fill moves its image: an animated progress travels over several frames, a
 * direct one lands at once and ends any running animation.
 */
#include "battle/RoundFill.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

struct RoundFillFixture : ::testing::Test {
    engine::World world;
    vyr::RoundFill& fill = world.CreateGameObject("Fill").AddComponent<vyr::RoundFill>();
    RoundFillFixture() { fill.fillImage = fill.gameObject().AddComponent<engine::Image>(); }
};

TEST_F(RoundFillFixture, AnAnimatedFillMovesAtItsSpeedAndStopsAtTheEnd) {
    fill.fillSpeed = 2.0f;
    fill.SetProgress(0.2f, false);
    world.Step(0.05f);
    EXPECT_FLOAT_EQ(fill.fillImage->fillAmount(), 0.2f);
    fill.SetProgress(0.8f, true);
    world.Step(0.25f);
    // The speed scales with the distance: at 2 the way from 0.2 to 0.8 takes half a second, so
    // 0.25 s covers 0.3 of it.
    EXPECT_NEAR(fill.fillImage->fillAmount(), 0.5f, 1e-4f);
    EXPECT_TRUE(fill.isAnimating);
    world.Step(0.25f);
    EXPECT_NEAR(fill.fillImage->fillAmount(), 0.8f, 1e-4f);
    EXPECT_FALSE(fill.isAnimating);
    world.Step(0.5f);
    EXPECT_NEAR(fill.fillImage->fillAmount(), 0.8f, 1e-4f);
}

TEST_F(RoundFillFixture, WithoutAnimationTheProgressIsSetAtOnce) {
    fill.SetProgress(0.6f, true);
    // Replaces the animation towards 0.6 before a frame has moved it.
    fill.SetProgress(0.3f, false);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(fill.fillImage->fillAmount(), 0.3f);
    EXPECT_FALSE(fill.isAnimating);
}

} // namespace
