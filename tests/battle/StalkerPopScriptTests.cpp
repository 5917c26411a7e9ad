/*
 * Steps an engine world by tenths of a second to check a flight from a start point to a target.
 * The object is off while its references are set, or is switched off and on afterwards, because
 * the flight begins with activation. After that the tests only step the world and read the
 * position, with a small tolerance for the summed float steps.
 */
#include "battle/StalkerPopScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(StalkerPopScriptTest, FliesHalfwayInHalfItsLifeAndThenFollowsItsTarget) {
    engine::World world;
    engine::GameObject& origin = world.CreateGameObject("Origin");
    engine::GameObject& target = world.CreateGameObject("Target");
    target.transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject& object = world.CreateGameObject("Pop");
    object.SetActive(false);
    auto& pop = object.AddComponent<vyr::StalkerPopScript>();
    pop.origin = origin.transform();
    pop.target = target.transform();
    // Time that passes while the object is off must not count, or the halfway check below would
    // read more than 5.
    world.Step(0.1f);
    object.SetActive(true); // starts now
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(0.1f);
    }
    EXPECT_NEAR(object.transform().position().x, 5.0f, 1e-3f);
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(0.1f);
    }
    EXPECT_NEAR(object.transform().position().x, 10.0f, 1e-3f);
    target.transform().SetPosition({12.0f, 3.0f, 0.0f});
    world.Step(0.1f);
    EXPECT_NEAR(object.transform().position().x, 12.0f, 1e-3f);
    EXPECT_NEAR(object.transform().position().y, 3.0f, 1e-3f);
}

TEST(StalkerPopScriptTest, WithoutAnOriginItStartsWhereItWasMade) {
    engine::World world;
    engine::GameObject& target = world.CreateGameObject("Target");
    target.transform().SetPosition({0.0f, 4.0f, 0.0f});
    engine::GameObject& object = world.CreateGameObject("Pop");
    object.transform().SetPosition({0.0f, -4.0f, 0.0f});
    auto& pop = object.AddComponent<vyr::StalkerPopScript>();
    pop.target = target.transform();
    // Switching off and on starts the flight with the target already set. Halfway from -4 to 4 is
    // 0, so a start at the world's origin would give 2 and fail.
    object.SetActive(false);
    object.SetActive(true);
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(0.1f);
    }
    EXPECT_NEAR(object.transform().position().y, 0.0f, 1e-3f);
}

} // namespace
