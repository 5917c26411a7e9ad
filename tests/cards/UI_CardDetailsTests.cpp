/*
 * Drives the card details panel through level-ups and checks what is paid, which flags the game
 * state gets, and whether the upgrade screen or the offer for missing resources appears. The
 * fixture starts a world with one tower and the stash card and takes the panel from the card
 * overview. A test gives the player a card and currency, then passes the card's state to the panel
 * with SetData and ApplyData before it acts. The card record is held by reference, so the same
 * variable shows the level after the upgrade.
 */
#include "app/GameController.h"
#include "cards/CardPagesWorld.h"
#include "cards/UI_CardDetails.h"
#include "economy/UI_InstantBuy.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "game/CardData.h"
#include "support/LogCapture.h"
#include "support/RecordingText.h"
#include "towers/TowerSetup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::CardID;

struct CardDetailsFixture : ::testing::Test {
    vyrtest::CardPagesWorld world;
    vyr::UI_CardDetails* panel = nullptr;
    vyr::TowerSetup* stcSetup = nullptr;

    CardDetailsFixture() {
        stcSetup = &world.AddTower(CardID::C_TowerSTC);
        world.AddCardSetup(CardID::C_Stash);
        world.Start();
        panel = world.pages->cardOverview->cardDetailsLeft.get();
    }

    // Level 3 as the player counts it: the next level asks for 4 copies and 400 medium currency.
    vyr::CardData& OwnSTC(std::uint32_t copies, double currency) {
        // The record counts levels from 0, hence 2 for the player's level 3.
        vyr::CardData& record = world.Own(CardID::C_TowerSTC, 2, copies);
        record.type = vyr::CardType::TOWER;
        world.GiveMediumCurrency(currency);
        // Zero is the plain case; the lootbox test passes 3 here and loses the upgrade button.
        panel->SetData(world.cards.GetCardState(CardID::C_TowerSTC), 0, nullptr);
        panel->ApplyData();
        return record;
    }
    vyr::CardUpgradeScreen& UpgradeScreen() const { return *world.pages->cardUpgrade; }
};

TEST_F(CardDetailsFixture, ALevelUpPaysCopiesAndCurrencyAndPlaysTheUpgradeScreen) {
    vyr::CardData& record = OwnSTC(4, 1000.0);
    panel->UpgradeCard();
    EXPECT_EQ(record.level, 3);
    // Of 4 copies and 1000 currency the level takes 4 and 400, which leaves 0 and 600.
    EXPECT_EQ(record.available, 0u);
    EXPECT_DOUBLE_EQ(world.currency.MediumCurrency().ToDouble(), 600.0);
    EXPECT_TRUE(UpgradeScreen().IsRequestedOrVisible());
    EXPECT_TRUE(world.game.gameState->isCalculationsDirty);
    EXPECT_EQ(world.game.gameState->gachaUpgradedTowers, std::vector<CardID>{CardID::C_TowerSTC});
    world.Seconds(10.0f);
    EXPECT_FALSE(UpgradeScreen().IsVisible()) << "the screen closes itself at the end of its sequence";
}

// Once the upgrade screen has closed, the DPS figure counts up to the new level's with its animation: the
// panel as the scene builds it has the trigger the count sets, so nothing is warned.
TEST_F(CardDetailsFixture, AfterTheUpgradeScreenTheDPSFigurePlaysItsUpgradeWithoutAWarning) {
    vyr::TowerSetup& stc = *stcSetup;
    // Damage that depends on the level, at a steady speed, gives the count another figure to
    // reach.
    stc.stats.damage.exponentialDamageBase = 10.0f;
    stc.stats.damage.exponentialDamageFactor = 2.0f;
    stc.stats.speed = {1.0f, 1.0f};
    world.pages->cardOverview->gameObject().SetActive(true); // the panel's page is open
    OwnSTC(4, 1000.0);
    ASSERT_TRUE(panel->dpsAnimator && panel->gameObject().activeInHierarchy());
    // Created after the setup, so that only warnings from the upgrade itself are counted.
    const vyrtest::LogCapture log;
    panel->UpgradeCard();
    bool played = false;
    // Polls in small steps, 600 of 0.02 seconds or 12 seconds at most, so that a short animation
    // state is not stepped over.
    for (int i = 0; i < 600 && !played; ++i) {
        world.Seconds(0.02f);
        played = panel->dpsAnimator->IsInState("Upgrade");
    }
    EXPECT_TRUE(played) << "the figure's upgrade animation";
    EXPECT_EQ(log.Texts(engine::LogType::Warning), std::vector<std::string>{});
}

TEST_F(CardDetailsFixture, WhatIsMissingIsOfferedForGemsAndTheLevelFollowsThePurchase) {
    vyr::CardData& record = OwnSTC(1, 100.0);
    panel->UpgradeCard();
    EXPECT_EQ(record.level, 2) << "nothing is paid yet";
    auto* offer = world.pages->uIResourced->instantBuy.GetInstance(false, nullptr);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->cardIDToGive, CardID::C_TowerSTC);
    // The level asks for 4 copies and 400 currency; with 1 and 100 in hand, 3 and 300 are missing.
    EXPECT_EQ(offer->cardsToGive, 3);
    EXPECT_EQ(offer->brushesToGive, 300);

    // The purchase brings the missing copies and currency, then runs the success action.
    record.available += 3;
    world.GiveMediumCurrency(400.0);
    ASSERT_TRUE(offer->onResourcesBought);
    // Called by hand in place of a finished purchase; it carries out the level-up that the first
    // UpgradeCard held back.
    offer->onResourcesBought();
    EXPECT_EQ(record.level, 3);
    EXPECT_TRUE(UpgradeScreen().IsRequestedOrVisible());
}

TEST_F(CardDetailsFixture, ALevelUpThatCannotHappenPlaysNoScreenAndSetsNoFlags) {
    vyr::CardData& record = OwnSTC(1, 100.0);
    // Goes past the offer that UpgradeCard would make, so this step has to notice by itself that 1
    // copy is fewer than 4.
    panel->PerformCardUpgrade(); // as a purchase that did not deliver would
    EXPECT_EQ(record.level, 2);
    EXPECT_FALSE(UpgradeScreen().IsRequestedOrVisible());
    EXPECT_FALSE(world.game.gameState->isCalculationsDirty);
    EXPECT_TRUE(world.game.gameState->gachaUpgradedTowers.empty());
}

TEST_F(CardDetailsFixture, AStashLevelUpMarksTheStashWithoutTheUpgradeScreen) {
    vyr::CardData& stash = world.Own(CardID::C_Stash, 0, 1);
    stash.type = vyr::CardType::STASH;
    world.GiveMediumCurrency(1000.0);
    int celebrated = 0;
    // The listener holds a reference to a local, so the event must not be raised after the test
    // body ends.
    panel->onCardUpgraded.AddListener([&celebrated] { ++celebrated; });
    panel->SetData(world.cards.GetCardState(CardID::C_Stash), 0, nullptr);
    panel->ApplyData();
    panel->UpgradeCard();
    EXPECT_EQ(stash.level, 1);
    EXPECT_EQ(celebrated, 1);
    EXPECT_TRUE(world.game.gameState->isStashDirty);
    EXPECT_FALSE(UpgradeScreen().IsRequestedOrVisible());
}

TEST_F(CardDetailsFixture, APanelOpenedFromALootboxOffersNoLevelUp) {
    // The player could pay for this level, so the hidden button is due to the 3 passed below and
    // not to missing copies.
    OwnSTC(4, 1000.0);
    panel->SetData(world.cards.GetCardState(CardID::C_TowerSTC), 3, nullptr);
    panel->ApplyData();
    EXPECT_FALSE(panel->upgradeButton->gameObject().activeSelf());
    EXPECT_FALSE(panel->upgradeMaxed->activeSelf());
}

// The damage factors show only for a tower whose damage grows by a multiplier; without one a factor
// would read "x0" for the next level.
TEST_F(CardDetailsFixture, TheDamageFactorsShowOnlyForATowerWhoseDamageHasAMultiplier) {
    struct Row {
        float damageMultiplier;
        float dotMultiplier;
        bool shown;
        std::string current;
        std::string next;
    };
    // A shown factor is the multiplier times the stored level: at level 2, 1.5 gives 3 now and 4.5
    // next, and 2 gives 4 and 6.
    const std::vector<Row> rows = {
        {0.0f, 0.0f, false, "", ""},
        {1.5f, 0.0f, true, "3", "4.5"},
        {0.0f, 2.0f, true, "4", "6"},
    };
    for (const Row& row : rows) {
        // At most one of the two is set in a row, so their sum tells the rows apart in a failure
        // message.
        SCOPED_TRACE(row.damageMultiplier + row.dotMultiplier);
        // New texts for each row, so that nothing left from the row before can satisfy the checks.
        auto& current = world.app.world.CreateGameObject("Current").AddComponent<vyrtest::RecordingText>();
        auto& next = world.app.world.CreateGameObject("Next").AddComponent<vyrtest::RecordingText>();
        panel->multiplierTextCurrent = &current;
        panel->multiplierTextNext = &next;
        stcSetup->stats.damage.damageMultiplier = row.damageMultiplier;
        // Both variants get the same multiplier, so the expected text does not depend on which one
        // is read.
        stcSetup->stats.damageB.damageMultiplier = row.damageMultiplier;
        stcSetup->stats.dotDamage.damageMultiplier = row.dotMultiplier;
        stcSetup->stats.dotDamageB.damageMultiplier = row.dotMultiplier;
        // Applies the data to the panel as well, so the texts and multipliers must be set before
        // it.
        OwnSTC(0, 0);
        EXPECT_EQ(current.gameObject().activeSelf(), row.shown);
        EXPECT_EQ(next.gameObject().activeSelf(), row.shown);
        EXPECT_EQ(current.shown, row.current);
        EXPECT_EQ(next.shown, row.next);
    }
}

} // namespace
