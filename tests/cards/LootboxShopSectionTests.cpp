#include "app/MainGameScene.h"
#include "cards/LootboxShopSection.h"
#include "cards/LootboxWorld.h"
#include "cards/UI_LootboxInfo.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "engine/Resources.h"
#include "meta/PlayerController.h"

#include <gtest/gtest.h>

namespace {

using vyr::LootBoxType;

class ScrollingShop : public vyr::UI_Shop {
public:
    std::vector<vyr::CurrencyType> scrolls;
    void CantAfford(vyr::CurrencyType type) override { scrolls.push_back(type); }
};

struct ShopFixture : ::testing::Test {
    ShopFixture()
        : player(world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>()),
          premium(world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>()),
          shop(world.app.world.CreateGameObject("Shop").AddComponent<ScrollingShop>()),
          section(world.app.world.CreateGameObject("Boxes").AddComponent<vyr::LootboxShopSection>()) {
        vyr::LootBoxData& data = world.settings.lootboxes;
        data.generic.resize(1);
        data.generic[0].name = "Beginner_Box";
        data.UpdateList();
        world.settings.lootboxCost = {{LootBoxType::Beginner, vyr::BigValue(50.0)},
                                      {LootBoxType::Master, vyr::BigValue(400.0)}};
        world.game.playerController = player;
        world.game.premium = premium;
        player.Initialize(world.game);
        premium.Initialize(world.game);
        premium.Load();
        shop.Initialize(world.game);
        section.Initialize(shop, &shop); // as the shop page does
    }

    vyrtest::LootboxWorld world;
    vyr::PlayerController& player;
    vyr::PremiumCurrencyController& premium;
    ScrollingShop& shop;
    vyr::LootboxShopSection& section;
};

TEST_F(ShopFixture, ABoxForExactlyItsPriceIsQueuedAndTooFewGemsScrollToTheGemPacks) {
    premium.GainPremiumCurrency(vyr::BigValue(50.0), vyr::ResourceItemType::Loot, "Test", false);
    EXPECT_TRUE(section.BuyLootbox(LootBoxType::Beginner));
    EXPECT_EQ(premium.Balance(), vyr::BigValue(0.0));
    EXPECT_EQ(player.LootboxQueueCount(), 1);
    EXPECT_EQ(player.State()->lootboxes->front(), "Beginner_Box");

    EXPECT_FALSE(section.BuyLootbox(LootBoxType::Beginner));
    EXPECT_EQ(player.LootboxQueueCount(), 1) << "nothing spent, nothing queued";
    EXPECT_EQ(shop.scrolls, std::vector{vyr::CurrencyType::Hard});
    EXPECT_THROW(section.Initialize(shop, nullptr), std::invalid_argument);
}

TEST(LootboxInfoLoader, TheGameSceneRegistersThePopupsTemplate) {
    vyr::MainGameScene::RegisterLazyScreens();
    EXPECT_TRUE(engine::Resources::IsRegistered("UI/LootboxInfo"));
}

} // namespace
