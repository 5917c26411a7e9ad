#include "app/ScreenTestSupport.h"
#include "cards/LootboxWorld.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_QuickShop.h"
#include "engine/Image.h"
#include "support/RecordingText.h"

#include <gtest/gtest.h>

namespace {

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

    vyrtest::RecordingText* Label(const char* name) {
        return &engine::RectTransform::Create(name).AddComponent<vyrtest::RecordingText>();
    }
    const std::string& Shown(const engine::Ref<vyr::SetTextCore>& text) const {
        return static_cast<vyrtest::RecordingText&>(*text).shown;
    }

    vyrtest::LootboxWorld world;
    vyr::PremiumCurrencyController& premium =
        world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>();
    vyr::UI_QuickShop& shop = engine::RectTransform::Create("QuickShop").AddComponent<vyr::UI_QuickShop>();
};

TEST_F(QuickShopFixture, ShowsWhatIsRequiredAvailableAndMissingInTheGemTheme) {
    shop.ShowModal(vyr::CurrencyType::Hard, vyr::BigValue(125.0), nullptr, false);
    EXPECT_TRUE(shop.IsRequestedOrVisible());
    EXPECT_EQ(Shown(shop.setRequiredAmount), "125");
    EXPECT_EQ(Shown(shop.setAvailableAmount), "30");
    EXPECT_EQ(Shown(shop.setMissingAmount), "95");
    EXPECT_TRUE(shop.needHardIcon->activeSelf());
    EXPECT_FALSE(shop.needMediumIcon->activeSelf());
    EXPECT_FALSE(shop.background->activeSelf());
    EXPECT_EQ(shop.bannerBackground->color(), shop.themeHard.bannerColor);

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
    shop.Close();
    shop.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shop.onClose);
}

} // namespace
