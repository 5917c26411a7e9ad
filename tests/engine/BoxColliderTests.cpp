/*
 * Checks that a box collider measures itself in world units, with the position and scale of its
 * parent applied, and finds the rigidbody on an object above it.
 */
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(BoxColliderTest, MeasuresInTheWorldAndFindsItsBody) {
    engine::World world;
    engine::GameObject& crate = engine::GameObject::Create("Crate");
    auto& body = crate.AddComponent<engine::Rigidbody>();
    engine::GameObject& lid = engine::GameObject::Create("Lid", &crate.transform());
    auto& box = lid.AddComponent<engine::BoxCollider>();
    crate.transform().SetPosition({1.0f, 2.0f, 0.0f});
    crate.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    box.center = {0.0f, 1.0f, 0.0f};
    box.size = {1.0f, 0.5f, 1.0f};
    // The lid has no offset of its own, so the centre is (1, 2, 0) + 2 * (0, 1, 0) = (1, 4, 0),
    // and the size doubles as well.
    EXPECT_EQ(box.bounds().center, engine::Vector3(1.0f, 4.0f, 0.0f));
    EXPECT_EQ(box.bounds().size(), engine::Vector3(2.0f, 1.0f, 2.0f));
    EXPECT_EQ(box.attachedRigidbody(), &body);
    EXPECT_EQ(engine::GameObject::Create("Loose").AddComponent<engine::BoxCollider>().attachedRigidbody(),
              nullptr);
}

} // namespace
