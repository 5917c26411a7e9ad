#include "app/InfoPagesScript.h"
#include "cards/DailyDealShopSection.h"
#include "cards/LootboxWorld.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "meta/PlayerController.h"
#include "platform/DeviceClock.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::CardRarity;
using vyr::DailyDealPurchaseResult;
using vyr::GiftLootboxState;
using vyr::PremiumCurrencyController;

constexpr std::int64_t startMs = 1'717'243'200'000; // 2024-06-01 12:00 UTC

// Gems, the player and the shop's daily-deal section in a card world whose device clock the test moves.
struct GemFixture : ::testing::Test {
    GemFixture() {
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs - startMs; }, [] { return std::int64_t{0}; }});
        vyr::LootBoxData& data = world.settings.lootboxes;
        data.giftBox.name = "Gift";
        data.giftBox.boxType = vyr::LootBoxType::Gift;
        data.UpdateList();
        world.settings.intervalTimerGift = vyr::MinMaxInt(60, 240);
        world.game.playerController = player;
        world.game.premium = premium;
        player.Initialize(world.game);
        premium.Initialize(world.game);
    }
    ~GemFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    void Advance(double minutes) { nowMs += static_cast<std::int64_t>(minutes * 60'000.0); }
    vyr::DateTime Now() const { return vyr::BaseGameController::CurrentTime(); }
    double MinutesUntilGift() const {
        return static_cast<double>(premium.NextGiftTime().Ticks() - Now().Ticks()) /
               static_cast<double>(vyr::DateTime::TicksPerSecond * 60);
    }
    // The shop page with a deal section, shown.
    vyr::DailyDealShopSection& OpenShop() {
        vyr::InfoPagesScript& pages = world.AddInfoView();
        auto& shop = world.app.world.CreateGameObject("Shop").AddComponent<vyr::UI_Shop>();
        auto& section = world.app.world.CreateGameObject("Deals").AddComponent<vyr::DailyDealShopSection>();
        pages.premiumCurrencyShopUI = shop;
        shop.shopSectionDailyDeal = section;
        shop.isVisible = true;
        section.Initialize(world.game);
        return section;
    }
    void SetOffers(std::vector<vyr::DailyDealOffer> offers) {
        world.settings.iapSettingsObj.settings.dailyDealSettings.offers = std::move(offers);
    }
    static vyr::DailyDealOffer Offer(CardRarity a, CardRarity b, CardRarity c) {
        vyr::DailyDealOffer offer;
        for (auto [slot, rarity] : {std::pair{&offer.card1, a}, {&offer.card2, b}, {&offer.card3, c}}) {
            slot->dropType = vyr::CardDropper::DropData::Type::Rarity;
            slot->cardRarity = rarity;
        }
        return offer;
    }
    // Changes the player's saved record and reads it back.
    template <class Change>
    void ChangePlayer(Change change) {
        vyr::PlayerController::PlayerState state = *player.State();
        change(state);
        world.app.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, state);
        player.Initialize(world.game);
    }
    int Counter(const std::string& rarity) const {
        return world.app.saveGame->GetInt("Daily_Deal_" + rarity, 0);
    }

    std::int64_t nowMs = startMs;
    vyrtest::LootboxWorld world;
    vyr::PlayerController& player =
        world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    PremiumCurrencyController& premium =
        world.app.world.CreateGameObject("Gems").AddComponent<PremiumCurrencyController>();
};

TEST_F(GemFixture, TheGiftIntervalGrowsWithTheGiftBoxesOpened) {
    premium.Load();
    const struct {
        int opened;
        double minutes;
    } cases[] = {{0, 60}, {1, 105}, {2, 150}, {3, 195}, {4, 240}, {10, 240}};
    for (const auto& c : cases) {
        ChangePlayer([&](auto& state) { state.boxesOpenend[vyr::LootBoxType::Gift] = c.opened; });
        premium.CalculateNextGiftTime();
        EXPECT_DOUBLE_EQ(MinutesUntilGift(), c.minutes) << c.opened << " opened";
    }
}

TEST_F(GemFixture, ANewPlayerWaitsOneIntervalThenTheTimedGiftAllowsOneMoreForAVideo) {
    premium.Load();
    EXPECT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::Unavailable);
    EXPECT_FALSE(premium.ReceiveGiftLootbox());
    EXPECT_EQ(premium.GetGiftCountdownTime(), "1:00:00");
    Advance(60);
    EXPECT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::Unavailable) << "due only after the interval";
    EXPECT_EQ(premium.GetGiftCountdownTime(), "0:00");
    Advance(0.01);
    EXPECT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::Free);

    EXPECT_TRUE(premium.ReceiveGiftLootbox());
    EXPECT_EQ(player.State()->lootboxes->back(), "Gift_Timed");
    EXPECT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::RV);
    EXPECT_TRUE(premium.CanReceiveFreeLootbox());
    premium.ReceiveRVLootbox();
    premium.ReceiveRVLootbox();
    EXPECT_EQ(player.LootboxQueueCount(), 2) << "one box for a video, not two";
    EXPECT_EQ(player.State()->lootboxes->back(), "Gift");
    EXPECT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::Unavailable);
    EXPECT_FALSE(premium.CanReceiveFreeLootbox());
}

TEST_F(GemFixture, AClaimedGiftBoxLengthensTheNextInterval) {
    premium.Load();
    Advance(61);
    ASSERT_TRUE(premium.ReceiveGiftLootbox());
    EXPECT_DOUBLE_EQ(MinutesUntilGift(), 60.0);
    vyr::BaseLootboxDefinition* box = player.GrabLootbox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTimed());
    ASSERT_TRUE(player.ConsumeLootbox(*box));
    EXPECT_EQ(player.GiftBoxedOpened(), 1);
    EXPECT_DOUBLE_EQ(MinutesUntilGift(), 60.0) << "told before the box is counted";
    Advance(61);
    ASSERT_TRUE(premium.ReceiveGiftLootbox());
    EXPECT_DOUBLE_EQ(MinutesUntilGift(), 105.0) << "the next interval counts the claimed box";
}

TEST_F(GemFixture, TheCohortWithoutTheGiftVideoNeverOffersIt) {
    premium.Load();
    Advance(61);
    ASSERT_TRUE(premium.ReceiveGiftLootbox());
    world.game.gameState->cohort = vyr::CohortType::NoLootboxRV;
    EXPECT_FALSE(premium.CanRVforGiftLootbox());
    EXPECT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::Unavailable);
}

TEST_F(GemFixture, TheFirstTickDrawsDealsThatRunOneFullPeriodFromWhenTheyWereDrawn) {
    SetOffers({Offer(CardRarity::Common, CardRarity::Rare, CardRarity::Epic)});
    premium.Load();
    premium.HandleUpdate();
    const auto& state = *premium.State();
    EXPECT_EQ(state.dailyDealRefreshCounter, 1);
    EXPECT_EQ(state.dailyDealStartTimestamp, Now());
    ASSERT_EQ(state.dailyDealInfo.size(), 3u);
    EXPECT_EQ(state.dailyDealInfo[0].price, 10);
    EXPECT_EQ(state.dailyDealInfo[1].price, 50);
    EXPECT_EQ(state.dailyDealInfo[2].price, 200);
    EXPECT_EQ(premium.GetDailyDealCountdownTime(), "24:00:00");

    Advance(24 * 60 - 1);
    premium.HandleUpdate();
    EXPECT_EQ(premium.State()->dailyDealRefreshCounter, 1);
    Advance(3 * 24 * 60);
    premium.HandleUpdate();
    premium.HandleUpdate();
    EXPECT_EQ(premium.State()->dailyDealRefreshCounter, 2) << "one new set after a long absence";
    EXPECT_EQ(premium.State()->dailyDealStartTimestamp, Now());
}

TEST_F(GemFixture, AStartInTheFutureIsCorrectedWithoutANewSet) {
    SetOffers({Offer(CardRarity::Common, CardRarity::Common, CardRarity::Common)});
    premium.Load();
    premium.HandleUpdate();
    PremiumCurrencyController::PremiumCurrencyState state = *premium.State();
    const vyr::DateTime future = Now().AddSecondsClamped(2 * 3600.0);
    state.dailyDealStartTimestamp = future;
    world.app.saveGame->SetObject(PremiumCurrencyController::SAVE_PremiumCurrency, state);
    premium.Load();
    premium.HandleUpdate();
    EXPECT_EQ(premium.State()->dailyDealStartTimestamp, Now());
    EXPECT_EQ(premium.State()->dailyDealRefreshCounter, 1);
}

TEST_F(GemFixture, BuyingADealCountsEveryAttemptAndAddsItsCopiesOnce) {
    world.settings.iapSettingsObj.settings.dailyDealSettings.dropCounts.amountRare = 3;
    SetOffers({Offer(CardRarity::Rare, CardRarity::Common, CardRarity::Common)});
    premium.Load();
    premium.HandleUpdate();
    const CardID card = premium.GetDailyDeal(0)->card->dropResult.id;
    ASSERT_EQ(vyr::CardController::GetRarity(card), CardRarity::Rare);

    EXPECT_EQ(premium.TryPurchaseDailyDeal(0), DailyDealPurchaseResult::CantAfford);
    EXPECT_EQ(Counter("Rare"), 1) << "a failed attempt is counted too";
    EXPECT_FALSE(premium.GetDailyDeal(0)->purchased);

    world.GiveMediumCurrency(60.0);
    const std::uint64_t before = world.cards.GetCard(card) ? world.cards.GetCard(card)->total : 0;
    EXPECT_EQ(premium.TryPurchaseDailyDeal(0), DailyDealPurchaseResult::Success);
    EXPECT_EQ(world.cards.GetCard(card)->total, before + 3);
    EXPECT_DOUBLE_EQ(world.currency.MediumCurrency().ToDouble(), 10.0);
    EXPECT_TRUE(premium.GetDailyDeal(0)->purchased);
    EXPECT_EQ(premium.TryPurchaseDailyDeal(0), DailyDealPurchaseResult::Unavailable);
    EXPECT_EQ(Counter("Rare"), 2) << "a bought deal is not counted again";
    EXPECT_EQ(premium.TryPurchaseDailyDeal(7), DailyDealPurchaseResult::Unavailable);
    EXPECT_EQ(premium.GetDailyDeal(7), nullptr);
}

TEST_F(GemFixture, PricesByRarity) {
    premium.Load();
    const struct {
        CardRarity rarity;
        int price;
    } cases[] = {{CardRarity::Common, 10},      {CardRarity::Rare, 50},     {CardRarity::Epic, 200},
                 {CardRarity::Legendary, 1000}, {CardRarity::Rare_New, -1}, {CardRarity::DropTable, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(premium.GetDailyDealPrice(c.rarity), c.price) << static_cast<int>(c.rarity);
    }
}

TEST_F(GemFixture, AnOpenShopGetsTheDealsMarkedNewOnceAndAFirstSetCountsAsSeenPastTheFirstStage) {
    SetOffers({Offer(CardRarity::Common, CardRarity::Common, CardRarity::Common)});
    vyr::DailyDealShopSection& section = OpenShop();
    section.newSticker = world.app.world.CreateGameObject("New");
    ChangePlayer([](auto& state) { state.currentStage = "Stage_2"; });
    premium.Load();
    premium.HandleUpdate();
    EXPECT_EQ(premium.State()->dailyDealRefreshCounter, 2);
    EXPECT_EQ(section.cachedDealInfo.size(), 3u);
    EXPECT_TRUE(section.newSticker->activeSelf());
    EXPECT_FALSE(section.updateTimer) << "a new set waits for its refresh animation";
    EXPECT_TRUE(premium.State()->seenNewDailyDeal);
    premium.UpdateDailyDealUI(false);
    EXPECT_FALSE(section.newSticker->activeSelf());
}

TEST_F(GemFixture, NoOffersLogsAndWaitsAPeriod) {
    premium.Load();
    premium.HandleUpdate();
    EXPECT_EQ(premium.State()->dailyDealRefreshCounter, 0);
    EXPECT_TRUE(premium.State()->dailyDealInfo.empty());
    EXPECT_EQ(premium.State()->dailyDealStartTimestamp, Now());
}

} // namespace
