#include "cards/CardController.h"
#include "cards/LootBoxData.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(LootBoxDataTest, FindBoxUsesTheNameIndexOfEveryDefinition) {
    vyr::LootBoxData data;
    data.generic.resize(2);
    data.generic[0].name = "Beginner";
    data.generic[1].name = "Master";
    data.stageGoalComplete.name = "GoalBox";
    EXPECT_EQ(data.FindBox("Beginner"), nullptr) << "no index before UpdateList";

    data.UpdateList();
    struct Case {
        const char* name;
        const vyr::LootboxDefinition* found;
    };
    for (const Case c : {Case{"Beginner", &data.generic[0]}, Case{"Master", &data.generic[1]},
                         Case{"GoalBox", &data.stageGoalComplete}, Case{"Unknown", nullptr}}) {
        EXPECT_EQ(data.FindBox(c.name), c.found) << c.name;
    }

    const vyr::LootBoxData copy = data;
    EXPECT_EQ(copy.FindBox("Beginner"), nullptr) << "a copy never points into the original";
}

} // namespace

namespace {

TEST(CardControllerTest, RarityCountCountsOnlyTowerCardsOfThatRarity) {
    engine::World world;
    auto& cards = world.CreateGameObject("Cards").AddComponent<vyr::CardController>();
    for (const vyr::CardID id : {vyr::CardID::C_TowerSTC, vyr::CardID::C_TowerAntiAir,
                                 vyr::CardID::R_TowerFreeze, vyr::CardID::C_Money, vyr::CardID::C_Stash}) {
        vyr::CardSetup setup;
        setup.cardID = id;
        cards.availableCards.push_back(setup);
    }
    struct Case {
        vyr::CardRarity rarity;
        int count;
    };
    for (const Case c : {Case{vyr::CardRarity::Common, 2}, Case{vyr::CardRarity::Rare, 1},
                         Case{vyr::CardRarity::Epic, 0}, Case{vyr::CardRarity::Common_New, 0}}) {
        EXPECT_EQ(cards.CalculateRarityCount(c.rarity), c.count) << static_cast<int>(c.rarity);
    }
}

} // namespace
