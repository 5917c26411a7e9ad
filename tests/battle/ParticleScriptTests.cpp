/*
 * Checks that ParticleScript destroys its own object about 0.2 seconds after starting.
 */
#include "battle/ParticleScript.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleScriptTest, TheEffectObjectIsGoneAFifthOfASecondAfterItStarts) {
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Effect");
    object.AddComponent<vyr::ParticleScript>();
    const engine::Ref<engine::GameObject> effect(object);
    world.Step(0.1f); // starts here
    world.Step(0.05f);
    EXPECT_TRUE(effect);
    // These two steps bring the time since the start from 0.05 to 0.25 seconds, past the limit.
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_FALSE(effect);
}

} // namespace
