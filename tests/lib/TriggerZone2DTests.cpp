/*
 * Checks a 2D zone that keeps a list of the colliders inside it and reports entries and exits as
 * events. One test moves a body through the physics, while the others call the trigger handlers
 * directly to produce repeats that are easier to control that way. Destroyed colliders are dropped
 * from the list when the zone is asked whether it is empty.
 */
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/TriggerZone2D.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ZoneFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& zoneObject = engine::GameObject::Create("Zone");
    vyr::TriggerZone2D& zone = zoneObject.AddComponent<vyr::TriggerZone2D>();
    engine::CircleCollider2D& trigger = zoneObject.AddComponent<engine::CircleCollider2D>();
    engine::GameObject& creep = engine::GameObject::Create("Creep");
    engine::CircleCollider2D& body = creep.AddComponent<engine::CircleCollider2D>();
    std::vector<std::string> events;

    // The creep is moved well away before the first step, because both circles are created at the
    // same place and would otherwise overlap at once.
    ZoneFixture() {
        trigger.isTrigger = true;
        creep.transform().SetPosition({10.0f, 0.0f, 0.0f});
        zone.onEnter.AddListener([this](engine::Collider2D* c) { events.push_back("enter " + c->Name()); });
        zone.onExit.AddListener([this](engine::Collider2D* c) { events.push_back("exit " + c->Name()); });
        world.Step(0.02f);
    }
};

TEST_F(ZoneFixture, ReportsEntriesAndExitsOfThePhysics) {
    creep.transform().SetPosition({0.5f, 0.0f, 0.0f});
    // Moving the body reports nothing by itself; the step finds the overlap.
    world.Step(0.02f);
    EXPECT_FALSE(zone.isEmpty());
    creep.transform().SetPosition({10.0f, 0.0f, 0.0f});
    world.Step(0.02f);
    EXPECT_TRUE(zone.isEmpty());
    EXPECT_EQ(events, (std::vector<std::string>{"enter Creep", "exit Creep"}));
}

TEST_F(ZoneFixture, ARepeatedEntryCountsOnceAndEveryExitIsReported) {
    zone.OnTriggerEnter2D(body);
    zone.OnTriggerEnter2D(body);
    EXPECT_EQ(zone.targets.size(), 1u);
    zone.OnTriggerExit2D(body);
    zone.OnTriggerExit2D(body); // never entered now, still reported
    EXPECT_EQ(events, (std::vector<std::string>{"enter Creep", "exit Creep", "exit Creep"}));
}

TEST_F(ZoneFixture, DestroyedCollidersLeaveWhenAsked) {
    zone.OnTriggerEnter2D(body);
    engine::Object::DestroyImmediate(&creep);
    // The destroyed entry is still counted here. The isEmpty call below removes it, so the order
    // of these checks matters.
    EXPECT_EQ(zone.targets.size(), 1u);
    EXPECT_TRUE(zone.isEmpty());
    EXPECT_TRUE(zone.targets.empty());
}

} // namespace
