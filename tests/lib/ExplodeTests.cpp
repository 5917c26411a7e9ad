/*
 * Checks that an explosion pushes its bodies from the position recorded at Start and switches its
 * particle objects on. References are assigned first, then a world step runs Start, and after that
 * Explosion can be called by hand or happen by itself through autoStart.
 */
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/Explode.h"

#include <gtest/gtest.h>

namespace {

TEST(ExplodeTest, PushesTheBodiesFromWhereItStoodAtStart) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::GameObject& object = engine::GameObject::Create("Crate");
    object.transform().SetPosition({0.0f, 0.0f, 0.0f});
    auto& explode = object.AddComponent<vyr::Explode>();
    explode.explosionForce = 100.0f;
    explode.explosionRadius = 4.0f;
    auto& near = engine::GameObject::Create("Near").AddComponent<engine::Rigidbody>();
    near.transform().SetPosition({1.0f, 0.0f, 0.0f});
    // Starting as kinematic shows that Explosion releases the body before pushing it.
    near.isKinematic = true;
    auto& far = engine::GameObject::Create("Far").AddComponent<engine::Rigidbody>();
    far.transform().SetPosition({0.0f, 8.0f, 0.0f});
    engine::GameObject& debris = engine::GameObject::Create("Debris");
    debris.SetActive(false);
    explode.rigidBodies = {&near, &far};
    explode.particles = {&debris};
    world.Step(0.02f); // Start records the origin
    // From this new place the near body would be about 8.1 units away, outside the radius of 4, so
    // a push proves that the recorded origin is used.
    object.transform().SetPosition({5.0f, 5.0f, 5.0f});

    explode.Explosion();
    EXPECT_TRUE(debris.activeSelf());
    EXPECT_FALSE(near.isKinematic);
    // Force mode over one physics step, three quarters of the strength at a quarter of the radius.
    EXPECT_EQ(near.velocity, engine::Vector3(1.5f, 0.0f, 0.0f));
    EXPECT_EQ(far.velocity, engine::Vector3::zero()); // out of reach
    explode.Explosion();
    // No step ran in between, so the distance is the same and a second 1.5 is added.
    EXPECT_EQ(near.velocity, engine::Vector3(3.0f, 0.0f, 0.0f));
}

TEST(ExplodeTest, AutoStartExplodesAtStart) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Crate");
    // The object stays inactive until its fields are set, so Start cannot run with autoStart still
    // false.
    object.SetActive(false);
    auto& explode = object.AddComponent<vyr::Explode>();
    explode.autoStart = true;
    engine::GameObject& debris = engine::GameObject::Create("Debris");
    debris.SetActive(false);
    explode.particles = {&debris};
    object.SetActive(true);
    world.Step(0.02f);
    EXPECT_TRUE(debris.activeSelf());
}

} // namespace
