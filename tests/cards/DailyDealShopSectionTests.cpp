/*
 * Covers the daily deals from the validity check to the purchase. The section gets two cards whose
 * price text, buy button and sold overlay can be read back, and UpdateDailyDeals feeds it made-up
 * deals. The last test uses deals that PremiumCurrencyController generates from an offer, so a
 * purchase runs from the card to the controller and ends in the sold overlay, or in a call to the
 * shop when the currency falls short.
 */
#include "app/GameController.h"
#include "app/InfoPagesScript.h"
#include "cards/DailyDealCardUI.h"
#include "cards/DailyDealShopSection.h"
#include "cards/LootboxWorld.h"
#include "economy/UI_Shop.h"
#include "engine/GameObject.h"
#include "support/RecordingText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::CardID;
using Deal = vyr::PremiumCurrencyController::DailyDealInfo;

using RecordingText = vyrtest::RecordingText;

// A generated deal keeps its content in dropResult and leaves the card id INVALID. Passing a real
// id imitates a deal converted from an old save, which the section rejects.
Deal MakeDeal(int price, bool purchased, CardID legacy = CardID::INVALID) {
    Deal deal;
    deal.card.emplace();
    deal.card->cardID = legacy;
    deal.card->dropResult = vyr::DropResult(CardID::C_TowerSTC, vyr::BigValue());
    deal.card->amount = 3;
    deal.price = price;
    deal.purchased = purchased;
    return deal;
}

TEST(DailyDealShopSection, OnlyFreshlyGeneratedDealsAreValid) {
    // Each invalid case breaks one condition: a refresh counter of 0, an empty list, a deal
    // without a card, or a card with a legacy id. The last three use a counter of 3, so the
    // counter cannot be the reason they fail.
    const struct {
        const char* name;
        vyr::DailyDealShopSection::Deals deals;
        int refreshCounter;
        bool valid;
    } cases[] = {
        {"generated", {MakeDeal(10, false)}, 1, true},
        {"never generated", {MakeDeal(10, false)}, 0, false},
        {"no deals", {}, 3, false},
        {"no card", {Deal{}}, 3, false},
        {"converted from an old save", {MakeDeal(10, false, CardID::C_TowerSTC)}, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vyr::DailyDealShopSection::CheckForValidDeal(c.deals, c.refreshCounter), c.valid) << c.name;
    }
}

struct SectionFixture : ::testing::Test {
    SectionFixture() {
        // Two cards are fewer than the three deals of the purchase test, so the section also has
        // to cope with more deals than cards.
        for (int i = 0; i < 2; ++i) {
            auto& card = world.app.world.CreateGameObject("Deal").AddComponent<vyr::DailyDealCardUI>();
            card.textSetterPrice = world.app.world.CreateGameObject("Price").AddComponent<RecordingText>();
            card.buyButton = world.app.world.CreateGameObject("Buy");
            card.soldOverlay = world.app.world.CreateGameObject("Sold");
            section.cards.emplace_back(card);
        }
        section.newSticker = world.app.world.CreateGameObject("New");
        // Called once the cards are in the list, so the start-up can reach them; the first section
        // test expects their buy buttons to be hidden by then.
        section.Initialize(world.game);
    }

    vyr::DailyDealCardUI& Card(int i) { return *section.cards[static_cast<std::size_t>(i)]; }
    // The cast holds because the constructor gives each card a RecordingText. Another kind of text
    // setter there would make this undefined behaviour.
    const std::string& Price(int i) { return static_cast<RecordingText&>(*Card(i).textSetterPrice).shown; }

    vyrtest::LootboxWorld world;
    // This initialiser runs before the constructor body, and after world because it is declared
    // below it, so the body can use both.
    vyr::DailyDealShopSection& section =
        world.app.world.CreateGameObject("Deals").AddComponent<vyr::DailyDealShopSection>();
};

TEST_F(SectionFixture, DealsShowTheirPriceAndBoughtOnesTheSoldOverlay) {
    EXPECT_FALSE(Card(0).buyButton->activeSelf()) << "no buy button before the first deal";
    // The first flag turns the new sticker on; the second is false, so the prices appear at once
    // without a call to RefreshCards.
    section.UpdateDailyDeals({MakeDeal(40, false), MakeDeal(90, true)}, true, false, 1);
    EXPECT_TRUE(section.gameObject().activeSelf());
    EXPECT_TRUE(section.newSticker->activeSelf());
    EXPECT_EQ(Price(0), "40");
    EXPECT_EQ(Price(1), "90");
    EXPECT_TRUE(Card(0).buyButton->activeSelf());
    EXPECT_FALSE(Card(0).soldOverlay->activeSelf());
    EXPECT_FALSE(Card(1).buyButton->activeSelf());
    EXPECT_TRUE(Card(1).soldOverlay->activeSelf());
}

TEST_F(SectionFixture, ANewSetWaitsForTheRefreshAnimationAndAnOldSaveHidesTheSection) {
    // With the second flag true, the deals are held back and the timer stands still until
    // RefreshCards puts them on the cards.
    section.UpdateDailyDeals({MakeDeal(40, false), MakeDeal(90, false)}, false, true, 2);
    EXPECT_FALSE(section.updateTimer);
    EXPECT_EQ(Price(0), "") << "the cards change when the animation asks";
    section.RefreshCards();
    EXPECT_EQ(Price(0), "40");
    EXPECT_TRUE(section.updateTimer);
    EXPECT_FALSE(section.newSticker->activeSelf());
    // The counter of 2 would pass the validity check, so it is the legacy id that hides the
    // section.
    section.UpdateDailyDeals({MakeDeal(40, false, CardID::C_TowerSTC)}, false, false, 2);
    EXPECT_FALSE(section.gameObject().activeSelf());
}

class ScrollingShop : public vyr::UI_Shop {
public:
    std::vector<vyr::CurrencyType> scrolls;
    // Records the request, so the test can count how often a purchase stopped for lack of currency
    // and see which currency was short.
    void CantAfford(vyr::CurrencyType type) override { scrolls.push_back(type); }
};

TEST_F(SectionFixture, EachCardBuysItsOwnDealAndTooLittleMediumCurrencyMovesTheShop) {
    auto& shop = world.app.world.CreateGameObject("Shop").AddComponent<ScrollingShop>();
    // The info view leads to the shop and the shop to the section. Both links are made before the
    // controller starts and produces its deals.
    world.AddInfoView().premiumCurrencyShopUI = shop;
    shop.shopSectionDailyDeal = section;
    shop.isVisible = true;
    auto& premium = world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>();
    world.game.premium = premium;
    premium.Initialize(world.game);
    vyr::DailyDealOffer offer;
    for (auto* slot : {&offer.card1, &offer.card2, &offer.card3}) {
        slot->cardID = CardID::C_TowerSTC;
    }
    world.settings.iapSettingsObj.settings.dailyDealSettings.offers = {offer};
    premium.Load();
    premium.HandleUpdate(); // the first deals of a new record
    ASSERT_EQ(section.cachedDealInfo.size(), 3u);
    // Puts the generated deals on the cards, the step that the refresh animation takes in the
    // page.
    section.RefreshCards();

    // No currency has been given yet, so this attempt on the second card reports Medium to the
    // shop once and buys nothing.
    Card(1).TriggerDailyDealPurchase();
    EXPECT_EQ(shop.scrolls, std::vector{vyr::CurrencyType::Medium});
    world.GiveMediumCurrency(10.0);
    // Now there is enough. The card at index 1 buys the deal at index 1, and the deal at index 0
    // stays open.
    Card(1).TriggerDailyDealPurchase();
    EXPECT_TRUE(premium.GetDailyDeal(1)->purchased);
    EXPECT_FALSE(premium.GetDailyDeal(0)->purchased);
    EXPECT_FALSE(Card(1).buyButton->activeSelf());
    EXPECT_TRUE(Card(1).soldOverlay->activeSelf());
    EXPECT_TRUE(Card(0).buyButton->activeSelf()) << "the other deals stay buyable";
    Card(1).TriggerDailyDealPurchase();
    EXPECT_EQ(shop.scrolls.size(), 1u) << "a bought deal does nothing";
}

} // namespace
