/*
 * Checks how a Rigidbody turns gravity, forces and explosions into velocity and position. The
 * falling test steps a world, while the force tests read the velocity straight after the call,
 * without a step.
 */
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Rigidbody;
using engine::Vector3;

TEST(RigidbodyTest, ADynamicBodyFallsOncePerPhysicsStep) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0.1f);
    auto& body = engine::GameObject::Create("Ball").AddComponent<Rigidbody>();
    auto& pinned = engine::GameObject::Create("Pin").AddComponent<Rigidbody>();
    pinned.isKinematic = true;
    world.Step(0.1f); // the bodies start
    // Set after the starting step, so the expected values contain exactly one step of gravity.
    body.velocity = {1.0f, 0.0f, 0.0f};
    world.Step(0.1f);
    EXPECT_EQ(body.velocity, Vector3(1.0f, -0.981f, 0.0f));
    // Velocity is updated before position: -9.81 * 0.1 gives -0.981, and that new speed * 0.1
    // gives -0.0981. The opposite order would leave y at 0.
    EXPECT_EQ(body.position(), Vector3(0.1f, -0.0981f, 0.0f));
    EXPECT_EQ(pinned.position(), Vector3::zero());
}

TEST(RigidbodyTest, ForcesChangeTheVelocityByTheirMode) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0.02f);
    auto& body = engine::GameObject::Create("Ball").AddComponent<Rigidbody>();
    body.mass = 2.0f;
    // The default mode scales by step and mass: 100 * 0.02 / 2 = 1. Impulse only divides by mass,
    // 4 / 2 = 2, and VelocityChange adds 3 unchanged.
    body.AddForce({100.0f, 0.0f, 0.0f});
    EXPECT_EQ(body.velocity, Vector3(1.0f, 0.0f, 0.0f));
    body.AddForce({0.0f, 4.0f, 0.0f}, engine::ForceMode::Impulse);
    EXPECT_EQ(body.velocity, Vector3(1.0f, 2.0f, 0.0f));
    body.AddForce({0.0f, 0.0f, 3.0f}, engine::ForceMode::VelocityChange);
    EXPECT_EQ(body.velocity, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(RigidbodyTest, AnExplosionWeakensWithDistance) {
    engine::World world;
    auto& body = engine::GameObject::Create("Ball").AddComponent<Rigidbody>();
    body.transform().SetPosition({0.0f, 3.0f, 0.0f});
    // The falloff is linear: at distance 3 of radius 4 a quarter remains, 10 * (1 - 3 / 4) = 2.5.
    body.AddExplosionForce(10.0f, Vector3::zero(), 4.0f, 0.0f, engine::ForceMode::Impulse);
    EXPECT_EQ(body.velocity, Vector3(0.0f, 2.5f, 0.0f));
    body.AddExplosionForce(10.0f, Vector3::zero(), 2.0f, 0.0f, engine::ForceMode::Impulse);
    EXPECT_EQ(body.velocity, Vector3(0.0f, 2.5f, 0.0f)); // beyond the radius
}

} // namespace
