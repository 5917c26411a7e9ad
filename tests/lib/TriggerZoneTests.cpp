/*
 * Checks the 3D trigger zone by calling its handlers directly: a second entry of the same collider
 * is not counted, but a second exit is reported. A collider destroyed while inside must not keep
 * the zone occupied.
 */
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/TriggerZone.h"

#include <gtest/gtest.h>

namespace {

TEST(TriggerZoneTest, KeepsTheCollidersInsideAndReportsEveryExit) {
    engine::World world;
    auto& zone = engine::GameObject::Create("Zone").AddComponent<vyr::TriggerZone>();
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    auto& collider = ball.AddComponent<engine::BoxCollider>();
    int entries = 0;
    int exits = 0;
    zone.onEnter.AddListener([&entries](engine::Collider*) { ++entries; });
    zone.onExit.AddListener([&exits](engine::Collider*) { ++exits; });
    zone.OnTriggerEnter(collider);
    zone.OnTriggerEnter(collider);
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(zone.isEmpty());
    zone.OnTriggerExit(collider);
    zone.OnTriggerExit(collider);
    // Two exits for one entry, so listeners cannot pair them by counting.
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(zone.isEmpty());
    zone.OnTriggerEnter(collider);
    engine::Object::DestroyImmediate(&ball);
    EXPECT_TRUE(zone.isEmpty());
}

} // namespace
