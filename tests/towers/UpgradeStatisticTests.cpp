/*
 * Checks the bar that counts a card's statistic up from the number of the level before to the
 * number of its current level. A test picks a statistic and calls Prepare, which decides whether
 * the bar takes part; a used bar is then shown, becomes ready, is upgraded and reports the counted
 * numbers to a listener. Time passes through Seconds, in steps of a hundredth.
 */
#include "app/GameController.h"
#include "cards/CardWorld.h"
#include "engine/GameObject.h"
#include "game/CardData.h"
#include "towers/UpgradeStatistic.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using vyr::CardID;
using vyr::StatisticType;
using State = vyr::UpgradeStatistic::UpgradeState;

struct UpgradeBarFixture : ::testing::Test {
    vyrtest::CardWorld world;
    vyr::TowerSetup& tower = world.AddTower(CardID::C_TowerSTC);
    vyr::UpgradeStatistic& bar =
        world.app.world.CreateGameObject("Bar").AddComponent<vyr::UpgradeStatistic>();
    std::vector<int> counted;

    UpgradeBarFixture() {
        // Damage 4.6 at level 2 and 5.4 at level 3 of 10: shown rounded down, 45 (4.6 is a shade less in
        // single precision) and 54 with the multiplier 10.
        tower.stats.damage.damageType = vyr::DamageStatistic::DamageCalculationType::Legacy;
        // From 3 to 11 over ten levels is 0.8 a level: 3 + 2 * 0.8 = 4.6 and 3 + 3 * 0.8 = 5.4.
        tower.stats.damage.damage.min = 3.0f;
        tower.stats.damage.damage.max = 11.0f;
        world.Initialize();
        world.Own(CardID::C_TowerSTC, 3, 0).type = vyr::CardType::TOWER;
        bar.Initialize(world.game);
        bar.readyDelay = 0.1f;
        bar.upgradeDelay = 0.1f;
        bar.onSetCurrentAmount.AddListener([this](int shown) { counted.push_back(shown); });
    }
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.01f) {
            world.app.world.Step(0.01f);
        }
    }
};

TEST_F(UpgradeBarFixture, ASmallGainCountsUpQuicklyToTheNewNumber) {
    bar.type = StatisticType::Damage;
    bar.Prepare(*world.cards.GetCardState(CardID::C_TowerSTC));
    ASSERT_TRUE(bar.IsUsed());
    EXPECT_FLOAT_EQ(bar.currentValue, 45.0f);
    // The gain is taken between the shown whole numbers, 54 - 45 = 9, not from 0.8 * 10 = 8.
    EXPECT_FLOAT_EQ(bar.addedValue, 9.0f);
    bar.ShowBar();
    Seconds(0.12f);
    EXPECT_TRUE(bar.IsReady());
    bar.Upgrade();
    Seconds(0.1f + 0.25f + 0.05f); // the delay, a quarter second at the tiny speed, the last frame
    EXPECT_TRUE(bar.IsDone());
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counted.back(), 54);
}

TEST_F(UpgradeBarFixture, BarsWithoutAnOldNumberOrAGainTakeNoPart) {
    for (const StatisticType type :
         {StatisticType::Splash, StatisticType::DotSteps, StatisticType::DotInterval}) {
        bar.type = type;
        bar.Prepare(*world.cards.GetCardState(CardID::C_TowerSTC));
        EXPECT_FALSE(bar.IsUsed()) << static_cast<int>(type);
        // An unused bar counts as done at once, so code that waits for done is not held up by it.
        EXPECT_TRUE(bar.IsDone());
        EXPECT_FALSE(bar.gameObject().activeSelf());
    }
}

} // namespace
