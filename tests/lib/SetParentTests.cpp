/*
 * Checks that SetParent moves its object under the chosen parent when it becomes enabled, or to
 * the root for a null parent, while the world position stays put.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "lib/SetParent.h"

#include <gtest/gtest.h>

namespace {

TEST(SetParentTest, MovesUnderItsParentWhenEnabledKeepingTheWorldPose) {
    engine::World world;
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    holder.transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject& start = engine::GameObject::Create("Start");
    start.transform().SetPosition({0.0f, 5.0f, 0.0f});
    engine::GameObject& object = engine::GameObject::Create("Badge", &start.transform());
    object.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Inactive while the component is added, so that enabling waits until parent has been set.
    object.SetActive(false);
    auto& reparent = object.AddComponent<vyr::SetParent>();
    reparent.parent = &holder.transform();
    object.SetActive(true);
    EXPECT_EQ(object.transform().parent(), &holder.transform());
    // Start's (0, 5, 0) plus the local (1, 0, 0); Holder's x of 10 must not shift it.
    EXPECT_EQ(object.transform().position(), engine::Vector3(1.0f, 5.0f, 0.0f));
    // Without a parent it goes to the root.
    reparent.parent = nullptr;
    // Changing the field moves nothing by itself, so the component is switched off and on to apply
    // it.
    reparent.SetEnabled(false);
    reparent.SetEnabled(true);
    EXPECT_EQ(object.transform().parent(), nullptr);
    EXPECT_EQ(object.transform().position(), engine::Vector3(1.0f, 5.0f, 0.0f));
}

} // namespace
