/*
 * Checks that SetColor fires its colour event on each SetActive call, gray for inactive and green
 * for active, without filtering out a repeated state.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/SetColor.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(SetColorTest, EveryCallFiresItsColourAgain) {
    engine::World world;
    auto& set = engine::GameObject::Create("Road").AddComponent<vyr::SetColor>();
    set.colorActive = engine::Color::green();
    set.colorInactive = engine::Color::gray();
    std::vector<engine::Color> fired;
    set.onSetColor.AddListener([&fired](const engine::Color& c) { fired.push_back(c); });
    set.SetActive(false);
    set.SetActive(false);
    set.SetActive(true);
    // Calling the inactive path by name adds a fourth event, so gray closes the list after gray,
    // gray, green.
    EXPECT_TRUE(set.CallInvokable("SetInactive"));
    EXPECT_EQ(fired, (std::vector<engine::Color>{engine::Color::gray(), engine::Color::gray(),
                                                 engine::Color::green(), engine::Color::gray()}));
}

} // namespace
