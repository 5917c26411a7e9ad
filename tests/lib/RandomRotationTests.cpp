/*
 * These tests check that a random rotation has unit length, repeats with the same seed and is
 * applied to an object at its start when asked. The numbers come from the shared generator, so
 * each comparison seeds it again first.
 */
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/RandomRotation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(RandomRotationTest, SeededDrawsAreUnitRotationsThatRepeat) {
    engine::Random::InitState(3);
    const engine::Quaternion first = vyr::RandomRotation::UniformRotation();
    const engine::Quaternion second = vyr::RandomRotation::UniformRotation();
    EXPECT_NEAR(first.x * first.x + first.y * first.y + first.z * first.z + first.w * first.w, 1.0f, 1e-5f);
    EXPECT_FALSE(first == second);
    engine::Random::InitState(3);
    EXPECT_TRUE(vyr::RandomRotation::UniformRotation() == first);
}

TEST(RandomRotationTest, TurnsAtStartWhenAsked) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Rock");
    object.SetActive(false);
    // The option is set while the object is inactive, before the component can start.
    object.AddComponent<vyr::RandomRotation>().atStart = true;
    object.SetActive(true);
    engine::Random::InitState(3);
    const engine::Quaternion expected = vyr::RandomRotation::UniformRotation();
    // Working out the expected rotation has used up numbers, so the seed is set again just before
    // the step in which the component makes its own draw.
    engine::Random::InitState(3);
    world.Step(0.1f);
    EXPECT_TRUE(object.transform().rotation() == expected);
}

} // namespace
