/*
 * Checks that StalkerRigidbody moves a rigidbody towards its target in physics steps, so one long
 * frame can hold several moves.
 */
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/StalkerRigidbody.h"

#include <gtest/gtest.h>

namespace {

TEST(StalkerRigidbodyTest, MovesItsBodyOncePerPhysicsStep) {
    engine::World world;
    // With this length a frame of 0.3 s holds three physics steps.
    engine::Time::SetFixedDeltaTime(0.1f);
    engine::GameObject& object = engine::GameObject::Create("Ball");
    auto& body = object.AddComponent<engine::Rigidbody>();
    // Kinematic, so that gravity adds nothing to the distance measured.
    body.isKinematic = true;
    auto& stalker = object.AddComponent<vyr::StalkerRigidbody>();
    stalker.rigidbody = &body;
    engine::GameObject& goal = engine::GameObject::Create("Goal");
    goal.transform().SetPosition({0.0f, 3.0f, 0.0f});
    world.Step(0.1f); // started: physics steps reach it from the next frame on
    stalker.Stalk(goal.transform());
    world.Step(0.3f); // three physics steps of 0.1 s at 3 units per second
    EXPECT_EQ(body.position(), engine::Vector3(0.0f, 0.9f, 0.0f));
    // Instant covers the remaining 2.1 units in a single step, whatever the speed.
    stalker.movementType = vyr::Stalker::MovementType::Instant;
    world.Step(0.1f);
    EXPECT_EQ(object.transform().position(), engine::Vector3(0.0f, 3.0f, 0.0f));
}

} // namespace
