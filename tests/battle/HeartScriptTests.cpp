/*
 * Checks that a HeartScript on a trigger collider notices a creep reaching it, ignores an untagged
 * object, and remembers the touch until Reset.
 */
#include "battle/HeartScript.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(HeartScriptTest, OnlyACreepReachingItTouchesItUntilItIsReset) {
    engine::World world;
    engine::GameObject& heartObject = world.CreateGameObject("Heart");
    auto& zone = heartObject.AddComponent<engine::CircleCollider2D>();
    zone.isTrigger = true;
    auto& heart = heartObject.AddComponent<vyr::HeartScript>();
    engine::GameObject& bullet = world.CreateGameObject("Bullet");
    bullet.AddComponent<engine::CircleCollider2D>();
    // The bullet has a collider but no Creep tag, which is what keeps the heart untouched here.
    world.Step(0.02f);
    EXPECT_FALSE(heart.IsTouched()) << "something that is no creep";
    engine::GameObject& creep = world.CreateGameObject("Creep");
    creep.SetTag("Creep");
    creep.transform().SetPosition({5.0f, 0.0f, 0.0f});
    creep.AddComponent<engine::CircleCollider2D>();
    world.Step(0.02f);
    EXPECT_FALSE(heart.IsTouched());
    creep.transform().SetPosition({0.5f, 0.0f, 0.0f});
    world.Step(0.02f);
    EXPECT_TRUE(heart.IsTouched());
    heart.Reset();
    EXPECT_FALSE(heart.IsTouched());
    // The physics is reached through a static call, not through the local world, so it is reset
    // before another test uses it.
    engine::Physics2D::Reset();
}

} // namespace
