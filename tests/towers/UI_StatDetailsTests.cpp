/*
 * Checks that the details page builds one row per statistic a tower card has, with the number on
 * the scale shown to the player. The test sets up a card with damage alone, builds a page and a
 * row template by hand, and reads the text of the single row the page makes.
 */
#include "cards/CardWorld.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/CardData.h"
#include "lib/SetTextUI.h"
#include "towers/UI_StatDetails.h"
#include "towers/UI_Statistic.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using vyr::CardID;

TEST(UI_StatDetailsTest, OneRowPerStatisticTheCardHasOnTheShownScale) {
    vyrtest::CardWorld world;
    vyr::TowerSetup& tower = world.AddTower(CardID::C_TowerSTC);
    tower.stats.damage.damageType = vyr::DamageStatistic::DamageCalculationType::Legacy;
    // Equal ends keep the damage at 3.7 whatever the level; the page shows it ten times larger, as
    // 37.
    tower.stats.damage.damage.min = 3.7f;
    tower.stats.damage.damage.max = 3.7f;
    world.Initialize();
    world.Own(CardID::C_TowerSTC, 0, 0);

    auto& page = engine::RectTransform::Create("StatDetails").AddComponent<vyr::UI_StatDetails>();
    page.statsParent = engine::RectTransform::Create("Rows", &page.transform()).transform();
    const engine::Prefab rowTemplate{
        "Row", [](engine::GameObject& root) {
            auto& row = root.AddComponent<vyr::UI_Statistic>();
            auto& number =
                engine::RectTransform::Create("Number", &root.transform()).AddComponent<vyr::SetTextUI>();
            number.textUI = number.gameObject().AddComponent<engine::Text>();
            row.numberText = number;
        }};
    page.statPrefab = world.app.world.Instantiate(rowTemplate).GetComponent<vyr::UI_Statistic>();

    // A null setup is refused with an exception, and the same page must still build its rows from
    // a real setup afterwards.
    EXPECT_THROW(page.Initialize(world.cards, nullptr), std::invalid_argument);
    page.Initialize(world.cards, world.cards.GetTowerCardSetup(CardID::C_TowerSTC));
    ASSERT_EQ(page.statsParent->childCount(), 1) << "damage only: no splash, no speed without an interval";
    const auto* shown = page.statsParent->GetChild(0)->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "37");
}

} // namespace
