/*
 * Checks how the game controller prices towers and moves money between the active stage, the
 * global account, the gems and the saved stage records, and when bought loot boxes arrive.
 * StageMoney starts a full game, ends the tutorial and pauses, so that balances change only
 * through the calls a test makes. Tests copy a balance first, make the call and compare the
 * difference. PurchasedLootbox builds on it and steps frames to pass the delivery delay.
 */
#include "app/AppController.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "battle/StageScript.h"
#include "economy/GlobalMoneyController.h"
#include "economy/PremiumCurrencyController.h"
#include "game/CurrencyType.h"
#include "game/LootBoxType.h"
#include "game/ResourceItemType.h"
#include "lib/ISaveController.h"
#include "meta/AdRewardsController.h"
#include "meta/PlayerController.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

using vyr::BigValue;

struct StageMoney : vyrtest::GameFixture {
    void SetUp() override {
        Start();
        EndTutorial();
        game->PauseGame(); // no creep pays while a test counts
    }
    // Returns a reference to the live balance, so a test that needs the earlier amount has to copy
    // it into a value before acting.
    const BigValue& Stage() const { return game->stageActive->Money(); }
    const BigValue& Global() const { return game->globalMoneyController->globalMoneyCache; }
};

TEST_F(StageMoney, TheTowerPriceScalesWithItsMultiplierAndAffordabilityFollowsIt) {
    const BigValue price = game->GetRoulettePrice();
    ASSERT_GT(price, BigValue());
    EXPECT_EQ(game->GetRoulettePrice(0.5f), price * BigValue(0.5));
    EXPECT_EQ(game->GetRoulettePrice(1.0f), game->stageActive->GetRoulettePrice() * BigValue(1.0));
    EXPECT_EQ(game->GetRVMoneyReward(3), price * BigValue(3.0));
    // Exactly two towers' worth, whatever the stage starts with.
    game->stageActive->state.money = price * BigValue(2.0);
    EXPECT_TRUE(game->CanAffordTower());
    EXPECT_TRUE(game->CanAffordTowers(1.5f));
    // Two prices in hand cover 1.5 prices but not 2.5.
    EXPECT_FALSE(game->CanAffordTowers(2.5f));
}

// The price is kept between asks: every input must still show in the next answer, also a growth too
// large to keep.
TEST_F(StageMoney, TheTowerPriceFollowsTheLevelAndTheBalanceFromOneAskToTheNext) {
    vyr::StageScript& stage = *game->stageActive;
    ASSERT_TRUE(stage.currentBalance);
    vyr::StageBalance& balance = *stage.currentBalance;
    // Works the price out afresh as base * exponent^level, rounded down only while the core
    // exponent is 0. For level 2, exponent 1.25 and base 10 that is 1.5625 * 10 = 15.625, so 15.
    const auto worked = [&balance](int level) {
        BigValue price(std::pow(static_cast<double>(balance.exponentCostRoulette), level));
        price.MultiplyValue(BigValue(static_cast<double>(balance.costRouletteBase)));
        return price.CoreExponent() == 0 ? price.Floored() : price;
    };
    struct Case {
        int level;
        float exponent;
        std::int32_t base;
    };
    // Neighbouring cases differ in one input at most: first the level, then the exponent, then the
    // base. A kept price that missed one of them would give the previous answer. At level 3000 the
    // growth, about 10^528, exceeds a double, and the last case shows that an ordinary price
    // follows it correctly.
    for (const Case& c : {Case{1, 1.25f, 10}, Case{2, 1.25f, 10}, Case{2, 1.5f, 10}, Case{2, 1.5f, 12},
                          Case{40, 1.5f, 12}, Case{40, 1.5f, 12}, Case{3000, 1.5f, 12}, Case{1, 1.5f, 12}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.exponent << " " << c.base);
        balance.exponentCostRoulette = c.exponent;
        balance.costRouletteBase = c.base;
        const BigValue expected = worked(c.level);
        EXPECT_EQ(stage.GetRoulettePrice(c.level).CoreValue(), expected.CoreValue());
        EXPECT_EQ(stage.GetRoulettePrice(c.level).CoreExponent(), expected.CoreExponent()) << "asked again";
    }
}

TEST_F(StageMoney, OverridingMoneyGivesTheStageAlonePositiveAmountsOnly) {
    const BigValue stage = Stage();
    const BigValue global = Global();
    // A negative amount is ignored, not deducted.
    game->OverrideMoney(BigValue(-50.0));
    EXPECT_EQ(Stage(), stage);
    game->OverrideMoney(BigValue(70.0));
    EXPECT_EQ(Stage(), stage + BigValue(70.0));
    EXPECT_EQ(Global(), global);
}

TEST_F(StageMoney, AFailedSpendLeavesTheGlobalMoneyAlone) {
    const BigValue global = Global();
    // One more than the stage holds, so the spend is refused whatever the starting money is.
    EXPECT_FALSE(game->SpendMoney(Stage() + BigValue(1.0)));
    EXPECT_EQ(Global(), global);
}

TEST_F(StageMoney, ARewardTrackPaysGemsOrStageMoneyAndNothingForMediumCurrency) {
    const BigValue gems = game->premium->Balance();
    const BigValue stage = Stage();
    game->HandleReward(vyr::CurrencyType::Hard, 25, vyr::ResourceItemType::Loot, "track");
    EXPECT_EQ(game->premium->Balance(), gems + BigValue(25.0));
    EXPECT_EQ(Stage(), stage);
    game->HandleReward(vyr::CurrencyType::Soft, 40, vyr::ResourceItemType::Loot, "track");
    EXPECT_EQ(Stage(), stage + BigValue(40.0));
    // The medium currency must leave both balances as the two earlier rewards left them.
    game->HandleReward(vyr::CurrencyType::Medium, 40, vyr::ResourceItemType::Loot, "track");
    EXPECT_EQ(Stage(), stage + BigValue(40.0));
    EXPECT_EQ(game->premium->Balance(), gems + BigValue(25.0));
}

TEST_F(StageMoney, TheRewardHubPassesATracksPrizeToTheGameController) {
    ASSERT_TRUE(game->adRewards);
    const BigValue gems = game->premium->Balance();
    const BigValue stage = Stage();
    game->adRewards->HandleReward(vyr::CurrencyType::Hard, 100, vyr::ResourceItemType::Ads, "TowerSpeed");
    game->adRewards->HandleReward(vyr::CurrencyType::Soft, 40, vyr::ResourceItemType::Ads, "Money");
    EXPECT_EQ(game->premium->Balance(), gems + BigValue(100.0));
    EXPECT_EQ(Stage(), stage + BigValue(40.0));
}

// Without an active stage that uses money, gains go to the saved record of the player's current stage.
TEST_F(StageMoney, WithoutAStageUsingMoneyTheCurrentStagesRecordEarnsWhenItExists) {
    const std::string current = game->playerController->CurrentStage();
    ASSERT_FALSE(current.empty());
    // Keeps the stage so that it can be put back at the end, after the controller's reference is
    // cleared.
    const engine::Ref<vyr::StageScript> active = game->stageActive;
    // Writes the record under the current stage's key first, since a gain only adds to a record
    // that exists.
    active->SaveState(current);
    const BigValue recorded = app.saveGame->GetObject<vyr::StageScript::StageState>(current)->money;
    const BigValue global = Global();
    game->stageActive = nullptr;
    game->GainMoney(BigValue(30.0));
    EXPECT_EQ(app.saveGame->GetObject<vyr::StageScript::StageState>(current)->money,
              recorded + BigValue(30.0));
    EXPECT_EQ(Global(), global + BigValue(30.0));

    // With the record gone, the second gain reaches the global money alone: 30 + 30 = 60 above the
    // amount read at the start.
    app.saveGame->DeleteKey(current);
    game->GainMoney(BigValue(30.0));
    EXPECT_FALSE(app.saveGame->HasKey(current)) << "no record is made up";
    EXPECT_EQ(Global(), global + BigValue(60.0));
    game->stageActive = active;
}

struct PurchasedLootbox : StageMoney {
    int Boxes() const { return game->playerController->LootboxQueueCount(); }
};

TEST_F(PurchasedLootbox, ArrivesOneSecondAfterTheShopsGemGainDelay) {
    const int before = Boxes();
    game->OnIapLootboxPurchase(vyr::LootBoxType::Beginner);
    // The second purchase comes while the first is still waiting; both must arrive, so neither
    // replaces the other.
    game->OnIapLootboxPurchase(vyr::LootBoxType::Beginner);
    Frames(10); // 1 s: still within the shop's delay
    EXPECT_EQ(Boxes(), before);
    // Ten more frames make 2 s in all, by which time both waits are over.
    Frames(10);
    EXPECT_EQ(Boxes(), before + 2);
}

TEST_F(PurchasedLootbox, StillWaitingWhenTheGameGoesToTheBackgroundIsGivenAtOnce) {
    const int before = Boxes();
    game->OnIapLootboxPurchase(vyr::LootBoxType::Beginner);
    // Going to the background hands the box over without any frame having run.
    app.world.SendApplicationPause(true);
    EXPECT_EQ(Boxes(), before + 1);
    app.world.SendApplicationPause(false);
    // These 2 s would be enough for a normal delivery, so a wait that was still alive would show
    // as a second box.
    Frames(20);
    EXPECT_EQ(Boxes(), before + 1) << "given once";
}

} // namespace
