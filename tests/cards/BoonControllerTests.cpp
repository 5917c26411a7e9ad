/*
 * Checks how owned ally cards turn into damage multipliers for tower families. The fixture defines
 * three allies and hands the controller to the game before start-up; the tests then add or set
 * cards, run Initialize or CalculateBoons, and read the cache or GetTowerDamageMultiplier. A
 * change of ownership does not reach the cache by itself, so a calculation has to follow it.
 */
#include "app/GameController.h"
#include "cards/BoonController.h"
#include "cards/CardWorld.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

using vyr::BoonType;
using vyr::CardID;
using vyr::TowerType;

vyr::BoonDefinition Boon(BoonType type) {
    vyr::BoonDefinition boon;
    boon.boon = type;
    return boon; // 1 to 10 percent over 10 levels
}

// boons refers to a component inside world's object tree, so world has to stay declared first:
// members are built in this order.
struct BoonFixture : ::testing::Test {
    vyrtest::CardWorld world;
    vyr::BoonController& boons =
        world.app.world.CreateGameObject("Boons").AddComponent<vyr::BoonController>();

    BoonFixture() {
        world.AddAlly(CardID::C_ALLY_1).skillDefinition = {Boon(BoonType::DamageBoost_STC)};
        world.AddAlly(CardID::C_ALLY_2).skillDefinition = {Boon(BoonType::DamageBoost_STC)};
        world.AddAlly(CardID::C_ALLY_3).skillDefinition = {Boon(BoonType::DamageBoost_Splash),
                                                           Boon(BoonType::DamageBoost_Freeze)};
        world.game.boonController = boons;
        world.Initialize();
    }
};

TEST(BoonDefinitionTest, ValueGrowsFromLevelOneToItsTopLevel) {
    const vyr::BoonDefinition boon = Boon(BoonType::DamageBoost_Freeze);
    // A level adds (10 - 1) / 9 = 1 percent, so level 4 gives 4; past level 10 the value stays at
    // 10, as level 25 shows.
    for (const auto& [level, percent] :
         {std::pair{1u, 1.0f}, std::pair{4u, 4.0f}, std::pair{10u, 10.0f}, std::pair{25u, 10.0f}}) {
        EXPECT_FLOAT_EQ(boon.CalcBoonValue(level), percent) << level;
    }
}

TEST_F(BoonFixture, WithoutAlliesEveryFamilyHasNoBoost) {
    boons.Initialize(world.game);
    EXPECT_EQ(boons.cache.allyCount, 0);
    for (const TowerType type : {TowerType::STC, TowerType::SPLASH, TowerType::SLOW, TowerType::DOT,
                                 TowerType::DOTPOOL, TowerType::AB, TowerType::AIR, TowerType::NONE}) {
        EXPECT_FLOAT_EQ(boons.GetTowerDamageMultiplier(type), 1.0f) << vyr::EnumNameOrNumber(type);
    }
}

TEST_F(BoonFixture, OwnedAlliesSumTheirBoonsPerFamily) {
    world.cards.AddCard(CardID::C_ALLY_1);
    world.cards.AddCard(CardID::C_ALLY_2);
    boons.Initialize(world.game);
    EXPECT_EQ(boons.cache.allyCount, 2);
    EXPECT_FLOAT_EQ(boons.ActiveAllies(), 2.0f);
    // Percentages are summed before they become a factor: 1 + (1 + 1) / 100 = 1.02, where
    // multiplying the two would give 1.0201.
    EXPECT_FLOAT_EQ(boons.cache.damage_STC, 1.02f) << "two level-1 allies of one percent each";

    world.cards.AddCard(CardID::C_ALLY_3);
    world.cards.AddCard(CardID::C_ALLY_3); // a second copy: level 2
    EXPECT_FLOAT_EQ(boons.GetTowerDamageMultiplier(TowerType::SPLASH), 1.0f)
        << "counted at the next calculation";
    boons.CalculateBoons();
    EXPECT_FLOAT_EQ(boons.GetTowerDamageMultiplier(TowerType::SPLASH), 1.02f);
    EXPECT_FLOAT_EQ(boons.GetTowerDamageMultiplier(TowerType::SLOW), 1.02f) << "every boon of an ally counts";
    EXPECT_FLOAT_EQ(boons.GetTowerDamageMultiplier(TowerType::DOTPOOL),
                    boons.GetTowerDamageMultiplier(TowerType::DOT));
    EXPECT_FLOAT_EQ(boons.GetTowerDamageMultiplier(TowerType::AB), 1.0f);
    EXPECT_EQ(boons.cache.allyCount, 3);

    // Sets the level directly to the top of the scale: 1 + 10 / 100 = 1.1.
    world.Own(CardID::C_ALLY_3, 10, 0);
    boons.CalculateBoons();
    EXPECT_FLOAT_EQ(boons.cache.damage_Freeze, 1.1f);
}

TEST_F(BoonFixture, AlliesWithoutADefinitionOrLevelAddNothing) {
    // Put into the ally set by hand, so that the calculation meets an identity it can find no
    // definition for.
    world.cards.allyCards.cards.push_back(CardID::C_ALLY_4); // no definition
    world.Own(CardID::C_ALLY_4, 5, 0);
    world.Own(CardID::C_ALLY_1, 0, 0); // a record at level 0 is not owned
    boons.CalculateBoons();
    EXPECT_EQ(boons.cache.allyCount, 0);
    EXPECT_FLOAT_EQ(boons.cache.damage_STC, 1.0f);
}

} // namespace
