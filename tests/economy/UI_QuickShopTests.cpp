/*
 * Opens the quick shop popup for a gem price or a medium-currency price and checks the three
 * amounts it shows, its theme and the moment it closes. The fixture wires the popup to labels that
 * record their text and starts from 30 gems, so an expected amount is plain arithmetic on that
 * balance. A purchase takes two steps in a fixed order: the test raises the balance itself, then
 * calls OnPurchase, after which the popup shows the new balance and closes if the price is
 * covered.
 */
#include "app/GameController.h"
#include "app/ScreenTestSupport.h"
#include "cards/LootboxWorld.h"
#include "economy/IAP_Pack.h"
#include "economy/MediumCurrencyController.h"
#include "economy/MediumCurrencyShopOption.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_QuickShop.h"
#include "engine/Image.h"
#include "support/RecordingText.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The members declared at the bottom are built before the constructor body runs, in declaration
// order. The world has to stay first, because the gem controller is created inside it.
struct QuickShopFixture : ::testing::Test {
    QuickShopFixture() {
        world.game.premium = premium;
        premium.Initialize(world.game);
        premium.Load();
        premium.GainPremiumCurrency(vyr::BigValue(30.0), vyr::ResourceItemType::Loot, "Test", false);
        shop.setRequiredAmount = Label("Required");
        shop.setAvailableAmount = Label("Available");
        shop.setMissingAmount = Label("Missing");
        shop.needHardIcon = engine::RectTransform::Create("Gem");
        shop.needMediumIcon = engine::RectTransform::Create("Brush");
        shop.bannerBackground = engine::RectTransform::Create("Banner").AddComponent<engine::Image>();
        shop.background = engine::RectTransform::Create("Background");
        shop.Initialize(world.game);
    }

    // The component belongs to the game object created here; callers get only a pointer to it.
    vyrtest::RecordingText* Label(const char* name) {
        return &engine::RectTransform::Create(name).AddComponent<vyrtest::RecordingText>();
    }
    // The cast is unchecked. It holds because the constructor fills these text fields through
    // Label, which makes a RecordingText each time.
    const std::string& Shown(const engine::Ref<vyr::SetTextCore>& text) const {
        return static_cast<vyrtest::RecordingText&>(*text).shown;
    }

    vyrtest::LootboxWorld world;
    vyr::PremiumCurrencyController& premium =
        world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>();
    vyr::UI_QuickShop& shop = engine::RectTransform::Create("QuickShop").AddComponent<vyr::UI_QuickShop>();
};

TEST_F(QuickShopFixture, ShowsWhatIsRequiredAvailableAndMissingInTheGemTheme) {
    // With 30 gems in hand, a price of 125 leaves 125 - 30 = 95 missing. The last argument decides
    // whether the background is shown: false hides it here, true shows it in the second call.
    shop.ShowModal(vyr::CurrencyType::Hard, vyr::BigValue(125.0), nullptr, false);
    EXPECT_TRUE(shop.IsRequestedOrVisible());
    EXPECT_EQ(Shown(shop.setRequiredAmount), "125");
    EXPECT_EQ(Shown(shop.setAvailableAmount), "30");
    EXPECT_EQ(Shown(shop.setMissingAmount), "95");
    EXPECT_TRUE(shop.needHardIcon->activeSelf());
    EXPECT_FALSE(shop.needMediumIcon->activeSelf());
    EXPECT_FALSE(shop.background->activeSelf());
    EXPECT_EQ(shop.bannerBackground->color(), shop.themeHard.bannerColor);

    // Shown again without closing first, so the texts must be rewritten. Here 20 - 30 would give
    // -10, which is held at 0.
    shop.ShowModal(vyr::CurrencyType::Hard, vyr::BigValue(20.0), nullptr, true);
    EXPECT_EQ(Shown(shop.setMissingAmount), "0") << "nothing missing, never a negative amount";
    EXPECT_TRUE(shop.background->activeSelf());
}

TEST_F(QuickShopFixture, TheCloseCallbackRunsOnceAndIsCleared) {
    int closed = 0;
    shop.ShowModal(
        vyr::CurrencyType::Medium, vyr::BigValue(10.0), [&closed] { ++closed; }, true);
    EXPECT_TRUE(shop.needMediumIcon->activeSelf());
    EXPECT_EQ(shop.bannerBackground->color(), shop.themeMedium.bannerColor);
    // The first call runs the callback and empties it. If it stayed set, the second call would
    // bring the count to 2.
    shop.Close();
    shop.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shop.onClose);
}

// The requirement is the full price: missing is the price less the balance, and the popup closes
// once a purchase lets the balance cover it.
TEST_F(QuickShopFixture, PurchasesCloseThePopupOnceTheBalanceCoversThePrice) {
    struct Case {
        double price;
        // Gems per purchase, in the order they are bought; an empty list checks the popup as it
        // first opens.
        std::vector<double> purchases;
        const char* available;
        const char* missing;
        bool open;
    };
    // Two purchases of 50 and 45 bring 30 to exactly 125, which already counts as covered. Buying
    // 500 overshoots to 530 and still shows 0 missing. In the last row the price is covered from
    // the start, yet the popup stays open, because only a purchase makes it close itself.
    const Case cases[] = {
        {125.0, {}, "30", "95", true},
        {125.0, {50.0}, "80", "45", true},
        {125.0, {50.0, 45.0}, "125", "0", false},
        {125.0, {500.0}, "530", "0", false},
        {20.0, {}, "30", "0", true},
    };
    for (const Case& c : cases) {
        // Empties whatever the previous row left, so that each row starts from 30 gems again.
        premium.SpendPremiumCurrency(premium.Balance(), vyr::ResourceItemType::Reroll, "Test");
        premium.GainPremiumCurrency(vyr::BigValue(30.0), vyr::ResourceItemType::Loot, "Test", false);
        int closed = 0;
        // The callback refers to a counter that lives for one pass of the loop, while the popup
        // outlives it. The Close at the end of the pass makes sure the callback has run and been
        // dropped by then.
        shop.ShowModal(
            vyr::CurrencyType::Hard, vyr::BigValue(c.price), [&closed] { ++closed; }, true);
        for (const double gems : c.purchases) {
            // The gems are credited here, not by OnPurchase. If the popup added the pack's amount
            // as well, the second row would show 130 available instead of 80.
            premium.GainPremiumCurrency(vyr::BigValue(gems), vyr::ResourceItemType::IAP, "Test", false);
            auto& pack = engine::RectTransform::Create("Pack").AddComponent<vyr::IAP_Pack>();
            pack.amount = static_cast<int>(gems);
            shop.OnPurchase(pack);
        }
        const std::string what = std::to_string(c.price) + " after " + std::to_string(c.purchases.size());
        EXPECT_EQ(Shown(shop.setRequiredAmount), vyr::BigValue(c.price).ToString()) << what;
        EXPECT_EQ(Shown(shop.setAvailableAmount), c.available) << what;
        EXPECT_EQ(Shown(shop.setMissingAmount), c.missing) << what;
        EXPECT_EQ(shop.isRequested, c.open) << what;
        EXPECT_EQ(closed, c.open ? 0 : 1) << what;
        // For a row still open this is the first close and runs the callback; for a row that
        // closed itself it must change nothing. Either way the count ends at 1.
        shop.Close();
        EXPECT_EQ(closed, 1) << what << ": the callback runs once";
    }
}

TEST_F(QuickShopFixture, AMediumCurrencyPriceCountsTheMediumCurrencyAndItsPacks) {
    world.currency.SetMediumCurrency(vyr::BigValue(200.0));
    shop.ShowModal(vyr::CurrencyType::Medium, vyr::BigValue(1000.0), nullptr, true);
    EXPECT_EQ(Shown(shop.setAvailableAmount), "200") << "the medium-currency balance, not the gems";
    EXPECT_EQ(Shown(shop.setMissingAmount), "800");
    // Counted together with the 200 already there, these 900 would make 1100 and cover the price,
    // so the popup staying open shows that the two currencies are kept apart.
    premium.GainPremiumCurrency(vyr::BigValue(900.0), vyr::ResourceItemType::IAP, "Test", false);
    auto& pack = engine::RectTransform::Create("Pack").AddComponent<vyr::IAP_Pack>();
    shop.OnPurchase(pack);
    EXPECT_TRUE(shop.isRequested) << "gems bought do not cover a medium-currency price";
    auto& option = engine::RectTransform::Create("Coins").AddComponent<vyr::MediumCurrencyShopOption>();
    // 200 + 500 = 700 leaves 300 missing. The next gain of 300 reaches 1000 exactly, and that
    // closes the popup.
    world.currency.GainCurrency(vyr::BigValue(500.0), vyr::MediumCurrencySource::PremiumCurrency, "Test");
    shop.OnPurchase(option);
    EXPECT_TRUE(shop.isRequested);
    EXPECT_EQ(Shown(shop.setMissingAmount), "300");
    world.currency.GainCurrency(vyr::BigValue(300.0), vyr::MediumCurrencySource::PremiumCurrency, "Test");
    shop.OnPurchase(option);
    EXPECT_FALSE(shop.isRequested);
}

} // namespace
