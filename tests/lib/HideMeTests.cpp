/*
 * Checks when a HideMe component clears the active flag of its own object: at once on creation by
 * default, or, with onAwake off, at the end of the frame in which the component is disabled.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/HideMe.h"

#include <gtest/gtest.h>

namespace {

using vyr::HideMe;

TEST(HideMeTest, HidesItsObjectWhenCreated) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Hint");
    object.AddComponent<HideMe>();
    EXPECT_FALSE(object.activeSelf());
}

TEST(HideMeTest, DisablingHidesAtTheEndOfTheFrame) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Hint");
    // A component on an inactive object does not wake yet, which leaves time to clear onAwake
    // before the object is activated.
    object.SetActive(false);
    auto& hide = object.AddComponent<HideMe>();
    hide.onAwake = false;
    object.SetActive(true);
    bool visibleWhileDrawn = false;
    // Listeners run while the frame is drawn, before its end, so this records whether the object
    // was still active then.
    world.onRender.AddListener([&] { visibleWhileDrawn = object.activeSelf(); });
    world.Step(0.1f);
    hide.SetEnabled(false);
    EXPECT_TRUE(object.activeSelf());
    world.Step(0.1f);
    EXPECT_TRUE(visibleWhileDrawn);
    EXPECT_FALSE(object.activeSelf());
}

TEST(HideMeTest, AnInactiveObjectHasNothingToHide) {
    engine::World world;
    engine::GameObject& parent = engine::GameObject::Create("Panel");
    engine::GameObject& object = engine::GameObject::Create("Hint", &parent.transform());
    object.SetActive(false);
    auto& hide = object.AddComponent<HideMe>();
    hide.onAwake = false;
    object.SetActive(true);
    // This disables the component too, but the object is already hidden through its parent.
    // Clearing its own flag as well would keep it hidden when the parent returns.
    parent.SetActive(false); // deactivating the parent leaves the object's own flag alone
    world.Step(0.1f);
    parent.SetActive(true);
    EXPECT_TRUE(object.activeSelf());
}

} // namespace
