/*
 * Steps a small world to check that a stage marker is hidden without a target and otherwise sits
 * at its island's screen position.
 */
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "meta/StageIndicator.h"

#include <gtest/gtest.h>

namespace {

TEST(StageIndicatorTest, TheMarkerFollowsItsIslandOnScreenAndHidesWithoutOne) {
    engine::Screen::SetResolution(1000, 1000);
    engine::World world;
    engine::GameObject& eye = world.CreateGameObject("Eye");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Camera>().orthographicSize = 10.0f;
    engine::GameObject& island = world.CreateGameObject("Island");
    island.transform().SetPosition({5.0f, -5.0f, 0.0f});
    engine::GameObject& marker = world.CreateGameObject("Marker");
    auto& indicator = marker.AddComponent<vyr::StageIndicator>();
    world.Step(0.1f);
    EXPECT_FALSE(marker.activeSelf()) << "no target yet";
    indicator.SetTarget(&island.transform());
    world.Step(0.1f);
    EXPECT_TRUE(marker.activeSelf());
    // Orthographic size 10 shows 20 units across 1000 pixels, so 50 pixels per unit around the
    // centre at 500: x = 500 + 5 * 50 = 750, y = 500 - 5 * 50 = 250.
    EXPECT_NEAR(marker.transform().position().x, 750.0f, 1e-2f);
    EXPECT_NEAR(marker.transform().position().y, 250.0f, 1e-2f);
    island.transform().SetPosition({0.0f, 0.0f, 0.0f});
    world.Step(0.1f);
    EXPECT_NEAR(marker.transform().position().x, 500.0f, 1e-2f);
    indicator.SetTarget(nullptr);
    world.Step(0.1f);
    EXPECT_FALSE(marker.activeSelf());
    // The resolution is static and would carry over into later tests.
    engine::Screen::SetResolution(1080, 1920);
}

} // namespace
