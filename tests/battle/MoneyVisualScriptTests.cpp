/*
 * Checks that MoneyVisualScript moves its label aside while the upgrade button is active and puts
 * it back afterwards.
 */
#include "battle/MoneyVisualScript.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(MoneyVisualScriptTest, TheLabelMakesRoomWhileTheUpgradeButtonShows) {
    engine::World world;
    engine::RectTransform& label = *engine::RectTransform::Of(engine::RectTransform::Create("Money"));
    label.SetAnchoredPosition({10.0f, 20.0f});
    engine::GameObject& button = world.CreateGameObject("Upgrade");
    button.SetActive(false);
    auto& money = label.gameObject().AddComponent<vyr::MoneyVisualScript>();
    money.upgradeButton = button;
    // Despite its name this is the position to take, not an offset: the label goes from (10, 20)
    // to (-40, 20), where adding would give (-30, 40).
    money.displacement = {-40.0f, 20.0f, 0.0f};
    world.Step(0.1f);
    EXPECT_EQ(label.anchoredPosition(), engine::Vector2(10.0f, 20.0f));
    button.SetActive(true);
    world.Step(0.1f);
    EXPECT_EQ(label.anchoredPosition(), engine::Vector2(-40.0f, 20.0f));
    button.SetActive(false);
    world.Step(0.1f);
    EXPECT_EQ(label.anchoredPosition(), engine::Vector2(10.0f, 20.0f));
}

} // namespace
