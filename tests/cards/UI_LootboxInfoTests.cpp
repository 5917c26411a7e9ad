/*
 * Fills a lootbox information popup from different boxes and checks its texts and visible parts,
 * its price and gift buttons, and the purchase made from it. The fixture wires the popup by hand,
 * with a new object in each slot it uses, and initialises a second popup with the game controller
 * to serve as the parent. The tests call Initialize with a box for the guarantees and card counts,
 * then HandleUpdate for the price and gift buttons, and call it again after each change of the
 * clock or the gift.
 */
#include "app/GameController.h"
#include "cards/LootboxWorld.h"
#include "cards/UI_LootboxInfo.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/ArtSettings.h"
#include "meta/PlayerController.h"
#include "platform/DeviceClock.h"
#include "services/ItemRandomMinMaxCardSetup.h"
#include "support/RecordingText.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::LootBoxType;

using RecordingText = vyrtest::RecordingText;

struct InfoFixture : ::testing::Test {
    InfoFixture() : popup(world.app.world.CreateGameObject("Info").AddComponent<vyr::UI_LootboxInfo>()) {
        // A second medium-currency card, drawing 30 to 50 beside the world's own of 10 to 20.
        auto rare = std::make_shared<vyr::ItemRandomMinMaxCardSetup>();
        rare->cardID = CardID::R_MediumCurrency;
        rare->min = 30;
        rare->max = 50;
        world.cards.availableCards.push_back(rare);
        // The list holds the addresses of the popup's references, so the assignment in the loop
        // fills the popup's own slots.
        for (auto* object : {&popup.brushAmountContainer, &popup.guaranteedCardsContainer,
                             &popup.guaranteedRareContainer, &popup.guaranteedEpicContainer}) {
            *object = &world.app.world.CreateGameObject("part");
        }
        popup.brushAmountText = Text();
        popup.cardAmountText = Text();
        popup.guaranteedEpicText = Text();
        popup.costText = Text();
        popup.giftUnavailableTimerText = Text();
        for (auto* object : {&popup.giftClaimButton, &popup.giftRVButton, &popup.giftRVOfflineImage,
                             &popup.giftUnavailableImage}) {
            *object = &world.app.world.CreateGameObject("gift part");
        }
        engine::GameObject& buy = engine::RectTransform::Create("Buy");
        popup.buyButton = buy.AddComponent<engine::Button>();
        // Initialize throws for a buy button without a target graphic, so every test needs this
        // one.
        popup.buyButton->targetGraphic = buy.AddComponent<engine::Image>();
        world.game.artSettings = world.app.world.CreateGameObject("Art").AddComponent<vyr::ArtSettings>();
        // Only the parent is given the game controller; the popup under test gets a parent and a
        // box.
        parent = &world.app.world.CreateGameObject("Host").AddComponent<vyr::UI_LootboxInfo>();
        parent->Initialize(world.game);
    }

    RecordingText* Text() { return &world.app.world.CreateGameObject("text").AddComponent<RecordingText>(); }
    const std::string& Shown(const engine::Ref<vyr::SetTextCore>& text) {
        // A cast to a reference throws if the slot holds another kind of text, so wrong wiring
        // cannot pass as an empty string.
        return dynamic_cast<RecordingText&>(*text).shown;
    }

    bool Shown(const engine::Ref<engine::GameObject>& part) const { return part->activeSelf(); }

    // Must stay ahead of popup, which the constructor's initialiser list creates inside this
    // world.
    vyrtest::LootboxWorld world;
    vyr::UI_LootboxInfo& popup;
    vyr::UI_LootboxInfo* parent = nullptr;
};

TEST_F(InfoFixture, AMasterBoxShowsItsGuaranteesCardsAndMediumCurrencyRange) {
    vyr::LootboxDefinition box = vyrtest::LootboxWorld::Box(
        {{CardID::C_MediumCurrency, 2}, {CardID::R_MediumCurrency, 1}}, {{vyr::CardRarity::DropTable, 4}});
    box.boxType = LootBoxType::Master;
    popup.Initialize(*parent, &box);
    EXPECT_TRUE(popup.guaranteedCardsContainer->activeSelf());
    EXPECT_TRUE(popup.guaranteedEpicContainer->activeSelf());
    EXPECT_FALSE(popup.guaranteedRareContainer->activeSelf());
    EXPECT_EQ(Shown(popup.guaranteedEpicText), "3");
    // All counts together: 2 and 1 fixed cards and 4 from the rarity slot.
    EXPECT_EQ(Shown(popup.cardAmountText), "7");
    EXPECT_TRUE(popup.brushAmountContainer->activeSelf());
    // Each card's range is added once, whatever its count: 10 + 30 is 40 and 20 + 50 is 70,
    // although the first card is listed with a count of 2.
    EXPECT_EQ(Shown(popup.brushAmountText), "40-70");

    vyr::LootboxDefinition plain = vyrtest::LootboxWorld::Box({{CardID::C_Gems, 1}}, {});
    plain.boxType = LootBoxType::Intermediate;
    // The same popup is filled again, so parts shown for the master box have to be switched off
    // too.
    popup.Initialize(*parent, &plain);
    EXPECT_FALSE(popup.brushAmountContainer->activeSelf());
    EXPECT_TRUE(popup.guaranteedRareContainer->activeSelf());
    EXPECT_THROW(popup.Initialize(*parent, nullptr), std::invalid_argument);
}

TEST_F(InfoFixture, APlainBoxShowsItsPriceAndTheGiftBoxItsGiftButtonsEveryFrame) {
    std::int64_t nowMs = 1'717'243'200'000;
    // The sources read nowMs by reference, so adding to it later moves the clock without another
    // Reset.
    platform::DeviceClock::Instance().Reset(
        {[&nowMs] { return nowMs; }, [&nowMs] { return nowMs; }, [] { return std::int64_t{0}; }});
    world.settings.lootboxCost = {{LootBoxType::Master, vyr::BigValue(400.0)}};
    // Equal ends leave nothing to chance: the wait is 10 minutes, and the timer can be compared
    // with a fixed text.
    world.settings.intervalTimerGift = vyr::MinMaxInt(10, 10);
    auto [player, premium] = world.AddPlayerAndGems();

    vyr::LootboxDefinition master = vyrtest::LootboxWorld::Box({{CardID::C_Gems, 1}}, {});
    master.boxType = LootBoxType::Master;
    popup.Initialize(*parent, &master);
    popup.HandleUpdate();
    EXPECT_TRUE(popup.buyButton->gameObject().activeSelf());
    EXPECT_EQ(Shown(popup.costText), "400");
    EXPECT_FALSE(Shown(popup.giftClaimButton));
    EXPECT_FALSE(Shown(popup.giftUnavailableImage));

    vyr::LootboxDefinition gift = vyrtest::LootboxWorld::Box({{CardID::C_Gems, 1}}, {});
    gift.boxType = LootBoxType::Gift;
    gift.addCardsPremium = {{CardID::C_Gems, 2}};
    // The fixture leaves this text unset, so the master box above was shown without one.
    popup.cardAmountExtraText = Text();
    popup.Initialize(*parent, &gift);
    EXPECT_TRUE(popup.cardAmountExtraText->gameObject().activeSelf())
        << "the gift styling with 2 extra cards";
    EXPECT_EQ(Shown(popup.cardAmountExtraText), "2");
    popup.HandleUpdate();
    EXPECT_FALSE(popup.buyButton->gameObject().activeSelf());
    EXPECT_TRUE(Shown(popup.giftUnavailableImage));
    EXPECT_EQ(Shown(popup.giftUnavailableTimerText), "10:00");
    // Eleven minutes go past the ten-minute wait; the buttons follow at the next HandleUpdate.
    nowMs += 11 * 60'000;
    popup.HandleUpdate();
    EXPECT_TRUE(Shown(popup.giftClaimButton));
    EXPECT_FALSE(Shown(popup.giftUnavailableImage));
    ASSERT_TRUE(premium.ReceiveGiftLootbox());
    popup.HandleUpdate();
    EXPECT_FALSE(Shown(popup.giftClaimButton));
    EXPECT_TRUE(Shown(popup.giftRVOfflineImage)) << "a gift for a video, but no video service";
    EXPECT_FALSE(Shown(popup.giftRVButton));
    // The clock is a shared instance and its sources refer to a local of this test, so they must
    // be replaced before the test returns.
    platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
}

TEST_F(InfoFixture, BuyingFromThePopupSpendsQueuesAndClosesAndABuyButtonNeedsAnImage) {
    world.settings.lootboxCost = {{LootBoxType::Master, vyr::BigValue(400.0)}};
    world.settings.lootboxes.generic = {vyrtest::LootboxWorld::Box({{CardID::C_Gems, 1}}, {})};
    world.settings.lootboxes.generic[0].name = "Master";
    world.settings.lootboxes.generic[0].boxType = LootBoxType::Master;
    // Called once the box has its name and type.
    world.settings.lootboxes.UpdateList();
    auto [player, premium] = world.AddPlayerAndGems();
    premium.GainPremiumCurrency(vyr::BigValue(450.0), vyr::ResourceItemType::Loot, "Test", false);

    popup.Initialize(*parent, &world.settings.lootboxes.generic[0]);
    // Set by hand, because the popup was not opened through RequestPage; the purchase is expected
    // to clear it.
    popup.isRequested = true;
    popup.BuyLootbox();
    // 450 less the price of 400. The 50 left cannot pay for a second box, which the next purchase
    // relies on.
    EXPECT_EQ(premium.Balance(), vyr::BigValue(50.0));
    EXPECT_EQ(player.LootboxQueueCount(), 1);
    EXPECT_FALSE(popup.isRequested) << "the popup closes";
    popup.isRequested = true;
    popup.BuyLootbox();
    EXPECT_EQ(player.LootboxQueueCount(), 1) << "too few gems: nothing queued";
    EXPECT_FALSE(popup.isRequested) << "and the popup closes all the same";

    // The box and parent are the ones that worked above, so the missing graphic is what makes
    // Initialize throw.
    popup.buyButton->targetGraphic = nullptr;
    EXPECT_THROW(popup.Initialize(*parent, &world.settings.lootboxes.generic[0]), std::logic_error);
}

} // namespace
