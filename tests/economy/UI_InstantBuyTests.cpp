/*
 * Checks the popup that sells missing cards and coins for gems and then lets an upgrade go ahead.
 * Each test sets an exact gem balance, opens the popup through the info box with the missing
 * amounts, and presses its button or calls the purchase directly. The outcome is read from the
 * balances, the card copies and a counter raised by the popup's callback. With too few gems the
 * press leads to the quick shop instead, and nothing is spent.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InfoScript.h"
#include "app/UIResourced.h"
#include "cards/CardController.h"
#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_InstantBuy.h"
#include "economy/UI_QuickShop.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "towers/CardState.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::CardID;

// The game scene's instant buy for an epic tower card, in free play with gems unlocked; an epic card costs
// 10 gems and a unit of medium currency 1.
struct InstantBuy : vyrtest::GameFixture {
    void SetUp() override {
        Start();
        vyr::TutorialState state = game->tutorialController->State();
        state.currentTutorial = vyr::TutorialStage::COMPLETED;
        state.hasUnlockedFreeGems = true;
        // The state is changed as a copy and has to be set back to take effect. The prices are set
        // here too, so the expected totals do not depend on the game's own settings.
        game->tutorialController->SetState(state);
        auto& costs = appController.gameSettings->ResourceConversionSettingsObject.settings;
        costs.costCardEpic = 10;
        costs.costMediumCurrency = 1;
        Frames(2);
    }
    vyr::UI_InstantBuy& Open(int cards, int coins) {
        game->infoBox->PushInstantBuy(card, cards, coins, [this] { ++upgrades; });
        // The popup needs several frames after the request before it is shown, and the tests read
        // its price and visibility straight afterwards.
        Frames(8);
        vyr::UI_InstantBuy* page = game->infoBox->ResourcedUI()->instantBuy.GetInstance(false, nullptr);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    void Gems(double amount) {
        vyr::PremiumCurrencyController& premium = *game->premium;
        // Spending the whole balance first makes the result exactly the given amount, whatever the
        // game started with.
        premium.SpendPremiumCurrency(premium.Balance(), vyr::ResourceItemType::Reroll, "Test");
        premium.GainPremiumCurrency(vyr::BigValue(amount), vyr::ResourceItemType::Loot, "Test", false);
    }
    int Copies() {
        const vyr::CardData* data = game->cardController->GetCard(card);
        // A card the player has no data for counts as zero copies.
        return data != nullptr ? static_cast<int>(data->available) : 0;
    }
    void Press(vyr::UI_InstantBuy& page) {
        engine::EventSystem::current()->Click(page.transform().Find("Upgrade")->gameObject());
        Frames(1);
    }

    const CardID card = CardID::E_TowerSTC;
    int upgrades = 0;
};

TEST_F(InstantBuy, ThreeEpicCardsAndFiftyCoinsCostEightyGemsAndLetTheUpgradeGoAhead) {
    ASSERT_EQ(vyr::CardController::GetRarity(card), vyr::CardRarity::Epic);
    Gems(100.0);
    const int copies = Copies();
    const vyr::BigValue coins = game->mediumCurrency->MediumCurrency();
    vyr::UI_InstantBuy& page = Open(3, 50);
    ASSERT_TRUE(page.IsVisible());
    // Three cards at 10 gems are 30, and 50 coins at 1 gem are 50, together 80. From 100 gems that
    // leaves 20.
    EXPECT_EQ(page.gemsCost, 80);
    Press(page);
    EXPECT_EQ(game->premium->Balance(), vyr::BigValue(20.0));
    EXPECT_EQ(Copies(), copies + 3);
    EXPECT_EQ(game->mediumCurrency->MediumCurrency(), coins + vyr::BigValue(50.0));
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(page.isRequested) << "the popup closes";
    EXPECT_FALSE(page.onResourcesBought) << "the callback runs once";
}

TEST_F(InstantBuy, NothingMissingCostsNothingAndStillUpgrades) {
    Gems(0.0);
    vyr::UI_InstantBuy& page = Open(0, 0);
    EXPECT_EQ(page.gemsCost, 0);
    Press(page);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(InstantBuy, PressedWhileNotShownAndRequestedItDoesNothing) {
    Gems(100.0);
    vyr::UI_InstantBuy& page = Open(3, 50);
    // Each half clears one of the two flags while the other stays set, so both are shown to be
    // needed before gems can be spent.
    page.isRequested = false;
    page.TryBuyWithGems();
    page.isRequested = true;
    page.isVisible = false;
    page.TryBuyWithGems();
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(game->premium->Balance(), vyr::BigValue(100.0));
}

TEST_F(InstantBuy, AShortfallOpensTheQuickShopForThePriceAndNothingIsSpent) {
    Gems(30.0);
    vyr::UI_InstantBuy& page = Open(3, 50);
    // The price is 80 and the balance 30. The quick shop is asked for 80, not for the missing 50.
    Press(page);
    vyr::UI_QuickShop& quick = *game->infoBox->getGems();
    EXPECT_TRUE(quick.IsRequestedOrVisible());
    EXPECT_EQ(quick.requiredType, vyr::CurrencyType::Hard);
    EXPECT_EQ(quick.required, vyr::BigValue(80.0)) << "the full price";
    EXPECT_EQ(game->premium->Balance(), vyr::BigValue(30.0));
    EXPECT_EQ(upgrades, 0);
    quick.Close();
    // Closing the shop uncovers the instant buy after some frames, so the player can try again
    // there.
    Frames(8);
    EXPECT_TRUE(page.IsVisible()) << "back on the instant buy";
}

} // namespace
