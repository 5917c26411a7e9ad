/*
 * Drives the health fluid through UpdateHealth and reads back its height and stored share, where a
 * share is clamped above at 1 and a negative one moves nothing.
 */
#include "battle/EnemyFluidScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(EnemyFluid, FollowsTheShareOfLifeBetweenItsHeights) {
    struct Case {
        float share;
        float height;
        float stored;
    };
    // Share 0 sits at -2.6 and share 1 at -1.0, so 0.5 lands on -2.6 + 0.5 * 1.6 = -1.8. A share
    // of 2 is held at 1.
    const Case cases[] = {{0.5f, -1.8f, 0.5f}, {2.0f, -1.0f, 1.0f}, {0.0f, -2.6f, 0.0f}};
    for (const Case& c : cases) {
        engine::World world;
        auto& fluid = world.CreateGameObject("Fluid").AddComponent<vyr::EnemyFluidScript>();
        fluid.transform().SetLocalPosition({0.25f, 5.0f, 0.0f});
        fluid.UpdateHealth(c.share);
        EXPECT_NEAR(fluid.transform().localPosition().y, c.height, 1e-5f) << c.share;
        EXPECT_FLOAT_EQ(fluid.transform().localPosition().x, 0.25f) << "x is kept";
        EXPECT_FLOAT_EQ(fluid.percentageCurrent, c.stored) << c.share;
    }
}

TEST(EnemyFluid, ANegativeShareLeavesItWhereItIs) {
    engine::World world;
    auto& fluid = world.CreateGameObject("Fluid").AddComponent<vyr::EnemyFluidScript>();
    fluid.transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    fluid.UpdateHealth(-1.0f);
    EXPECT_FLOAT_EQ(fluid.transform().localPosition().y, 5.0f);
}

} // namespace
