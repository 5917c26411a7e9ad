#include "app/ScreenTestSupport.h"
#include "cards/LootboxShopSection.h"
#include "cards/LootboxWorld.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "lib/UIDragHandler.h"
#include "meta/PlayerController.h"
#include "platform/DeviceClock.h"

#include <gtest/gtest.h>

namespace {

using Focus = vyr::UI_Shop::FocusOn;

// The shop page holding the lootbox section, in a game whose gift timer the test moves.
struct ShopPageFixture : ::testing::Test {
    ShopPageFixture() {
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs; }, [] { return std::int64_t{0}; }});
        world.settings.intervalTimerGift = vyr::MinMaxInt(30, 30);
        tutorial.gameController = world.game;
        tutorial.SetStep(vyr::TutorialStage::COMPLETED);
        world.game.tutorialController = tutorial;
        world.game.playerController = player;
        world.game.premium = premium;
        world.game.gameState->isStarted = true;
        player.Initialize(world.game);
        premium.Initialize(world.game);
        premium.Load();
        shop.shopSectionLootbox = section;
        shop.dragHandler = drag;
        shop.content = engine::RectTransform::Of(engine::RectTransform::Create("Content", &shop.transform()));
        section.transform().SetLocalPosition(engine::Vector3(0.0f, -800.0f, 0.0f));
        shop.Initialize(world.game);
    }
    ~ShopPageFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    void Drag() {
        engine::PointerEventData data;
        data.delta = engine::Vector2(0.0f, 30.0f);
        drag.OnDrag(data);
    }

    std::int64_t nowMs = 1'717'243'200'000;
    vyrtest::LootboxWorld world;
    vyrtest::TestTutorial& tutorial =
        world.app.world.CreateGameObject("Tutorial").AddComponent<vyrtest::TestTutorial>();
    vyr::PlayerController& player =
        world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    vyr::PremiumCurrencyController& premium =
        world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>();
    vyr::UI_Shop& shop = engine::RectTransform::Create("Shop").AddComponent<vyr::UI_Shop>();
    vyr::LootboxShopSection& section =
        engine::RectTransform::Create("Boxes", &shop.transform()).AddComponent<vyr::LootboxShopSection>();
    vyr::UIDragHandler& drag =
        engine::RectTransform::Create("Drag", &shop.transform()).AddComponent<vyr::UIDragHandler>();
};

TEST_F(ShopPageFixture, AReadyGiftBoxPinsTheLootboxSectionUntilTheColumnIsDragged) {
    shop.OpenPage();
    EXPECT_EQ(shop.focus, Focus::None) << "no gift box ready yet";
    shop.ForceClose();

    nowMs += 31 * 60'000;
    shop.OpenPage();
    EXPECT_EQ(shop.focus, Focus::Lootboxes);
    shop.HandleUpdate();
    EXPECT_EQ(shop.content->anchoredPosition().y, 800.0f) << "the section sits at the top";
    Drag();
    EXPECT_EQ(shop.focus, Focus::None);
}

TEST_F(ShopPageFixture, DuringTheFirstBoxStepTheShopStaysOpenOnTheBoxes) {
    tutorial.SetStep(vyr::TutorialStage::BUYLOOTBOX2);
    shop.ShowModal(false, Focus::Gems);
    shop.HandleUpdate();
    EXPECT_EQ(shop.focus, Focus::Lootboxes);
    Drag();
    EXPECT_EQ(shop.focus, Focus::Lootboxes) << "dragging does not clear the focus";
    shop.Close();
    EXPECT_TRUE(shop.IsRequestedOrVisible()) << "closing does nothing";

    tutorial.SetStep(vyr::TutorialStage::COMPLETED);
    shop.Close();
    EXPECT_FALSE(shop.isRequested);
}

} // namespace
