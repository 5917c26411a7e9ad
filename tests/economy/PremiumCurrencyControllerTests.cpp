/*
 * Exercises the gem controller: the gift box timer, the daily deals, the balance with its gains
 * and spends, the conversion of old records and the reimbursement of old shop levels. A test
 * prepares settings and stored records, calls Load and then drives the controller, moving the
 * clock where time matters. Load only reads or creates the record; deals are drawn by
 * HandleUpdate, so the deal tests call both, with the offers set beforehand. To change a stored
 * record, a test writes a changed copy to the save game and loads it again.
 */
#include "app/GameController.h"
#include "app/InfoPagesScript.h"
#include "cards/DailyDealShopSection.h"
#include "cards/LootboxWorld.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "meta/PlayerController.h"
#include "platform/AppAnalytics.h"
#include "platform/DeviceClock.h"
#include "support/WarningCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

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
        // The sources read nowMs through this fixture at each query, so time stands still until a
        // test advances it and exact comparisons with Now() hold.
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs - startMs; }, [] { return std::int64_t{0}; }});
        vyr::LootBoxData& data = world.settings.lootboxes;
        // Later checks build on this name: a box earned by a video is queued as "Gift", the timed
        // one as "Gift_Timed".
        data.giftBox.name = "Gift";
        data.giftBox.boxType = vyr::LootBoxType::Gift;
        data.UpdateList();
        // Shortest and longest wait for a gift, in minutes.
        world.settings.intervalTimerGift = vyr::MinMaxInt(60, 240);
        // Both controllers are linked to the game before either is initialised, so that each can
        // be reached through it from the start.
        world.game.playerController = player;
        world.game.premium = premium;
        player.Initialize(world.game);
        premium.Initialize(world.game);
    }
    ~GemFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    // A minute is 60,000 ms, and the cast drops what is left below a millisecond. Advance(0.01) is
    // thus a step of about 600 ms.
    void Advance(double minutes) { nowMs += static_cast<std::int64_t>(minutes * 60'000.0); }
    vyr::DateTime Now() const { return vyr::BaseGameController::CurrentTime(); }
    // The ticks are subtracted as whole numbers and only then divided, which keeps the result
    // exact for the tests' whole minutes. Once a gift is overdue the result is negative.
    double MinutesUntilGift() const {
        return static_cast<double>(premium.NextGiftTime().Ticks() - Now().Ticks()) /
               static_cast<double>(vyr::DateTime::TicksPerSecond * 60);
    }
    // The shop page with a deal section, shown.
    vyr::DailyDealShopSection& OpenShop() {
        // The page, the shop and the section are linked before the section is initialised. The
        // shop is marked visible by hand, as no page is really opened.
        vyr::InfoPagesScript& pages = world.AddInfoView();
        auto& shop = world.app.world.CreateGameObject("Shop").AddComponent<vyr::UI_Shop>();
        auto& section = world.app.world.CreateGameObject("Deals").AddComponent<vyr::DailyDealShopSection>();
        pages.premiumCurrencyShopUI = shop;
        shop.shopSectionDailyDeal = section;
        shop.isVisible = true;
        section.Initialize(world.game);
        return section;
    }
    // Replaces the whole table that deals are drawn from. It has no effect on a set already drawn,
    // so it belongs before the HandleUpdate that draws.
    void SetOffers(std::vector<vyr::DailyDealOffer> offers) {
        world.settings.iapSettingsObj.settings.dailyDealSettings.offers = std::move(offers);
    }
    static vyr::DailyDealOffer Offer(CardRarity a, CardRarity b, CardRarity c) {
        vyr::DailyDealOffer offer;
        // The pairs hold pointers, so writing through slot changes the offer itself. The first
        // pair names its type and the others take it over.
        for (auto [slot, rarity] : {std::pair{&offer.card1, a}, {&offer.card2, b}, {&offer.card3, c}}) {
            // A slot asks for a rarity and not for a certain card, so a test knows the price of a
            // deal but has to read which card was drawn.
            slot->dropType = vyr::CardDropper::DropData::Type::Rarity;
            slot->cardRarity = rarity;
        }
        return offer;
    }
    // Changes the player's saved record and reads it back.
    template <class Change>
    void ChangePlayer(Change change) {
        // Works on a copy and sends it through the save game, so the player takes the change in
        // the same way as a stored record.
        vyr::PlayerController::PlayerState state = *player.State();
        change(state);
        world.app.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, state);
        player.Initialize(world.game);
    }
    int Counter(const std::string& rarity) const {
        // Each rarity has its own counter under its name, and one that was never written reads as
        // 0.
        return world.app.saveGame->GetInt("Daily_Deal_" + rarity, 0);
    }

    std::int64_t nowMs = startMs;
    vyrtest::LootboxWorld world;
    // This reference and the next point to components on objects of world, so world has to be
    // declared above them.
    vyr::PlayerController& player =
        world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    PremiumCurrencyController& premium =
        world.app.world.CreateGameObject("Gems").AddComponent<PremiumCurrencyController>();
};

// Each opened gift box adds 45 minutes, a quarter of the 180 between 60 and 240. Two boxes give 60
// + 2 * 45 = 150; four reach 240, and ten change nothing more.
TEST_F(GemFixture, TheGiftIntervalGrowsWithTheGiftBoxesOpened) {
    premium.Load();
    const struct {
        int opened;
        double minutes;
    } cases[] = {{0, 60}, {1, 105}, {2, 150}, {3, 195}, {4, 240}, {10, 240}};
    for (const auto& c : cases) {
        ChangePlayer([&](auto& state) { state.boxesOpenend[vyr::LootBoxType::Gift] = c.opened; });
        // The count has just changed, so the time is worked out anew. The clock has not moved
        // since Load set the last gift to now, so the minutes left are the whole interval.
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
    // At exactly 60 minutes the countdown is already at zero although the gift is not yet free.
    // Without a full hour left, the text shows only minutes and seconds.
    EXPECT_EQ(premium.GetGiftCountdownTime(), "0:00");
    Advance(0.01);
    EXPECT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::Free);

    EXPECT_TRUE(premium.ReceiveGiftLootbox());
    EXPECT_EQ(player.State()->lootboxes->back(), "Gift_Timed");
    EXPECT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::RV);
    EXPECT_TRUE(premium.CanReceiveFreeLootbox());
    // Called twice on purpose: the second call must add nothing, so the queue holds the timed box
    // and a single one for the video.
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
    // Receiving a box does not count as opening it, so the wait after the first gift is still the
    // 60 minutes for none opened.
    EXPECT_DOUBLE_EQ(MinutesUntilGift(), 60.0);
    vyr::BaseLootboxDefinition* box = player.GrabLootbox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTimed());
    // This raises the number of opened gift boxes to 1, but the next gift time stays as it was
    // until another gift is received.
    ASSERT_TRUE(player.ConsumeLootbox(*box));
    EXPECT_EQ(player.GiftBoxedOpened(), 1);
    EXPECT_DOUBLE_EQ(MinutesUntilGift(), 60.0) << "told before the box is counted";
    Advance(61);
    ASSERT_TRUE(premium.ReceiveGiftLootbox());
    // One opened box gives 60 + 45 = 105 minutes.
    EXPECT_DOUBLE_EQ(MinutesUntilGift(), 105.0) << "the next interval counts the claimed box";
}

TEST_F(GemFixture, TheCohortWithoutTheGiftVideoNeverOffersIt) {
    premium.Load();
    Advance(61);
    ASSERT_TRUE(premium.ReceiveGiftLootbox());
    // Set only after the timed gift is claimed, at the point where other players would be offered
    // the video, so the cohort alone makes the difference.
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
    // The prices follow the rarities of the offer's three slots in order: common 10, rare 50, epic
    // 200.
    EXPECT_EQ(state.dailyDealInfo[0].price, 10);
    EXPECT_EQ(state.dailyDealInfo[1].price, 50);
    EXPECT_EQ(state.dailyDealInfo[2].price, 200);
    EXPECT_EQ(premium.GetDailyDealCountdownTime(), "24:00:00");

    // One minute short of the full period, so this update must keep the set.
    Advance(24 * 60 - 1);
    premium.HandleUpdate();
    EXPECT_EQ(premium.State()->dailyDealRefreshCounter, 1);
    // The clock is now almost four days past the draw, several periods late. The first update
    // draws a single set that starts now, and the second finds it fresh and leaves it.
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
    // Two hours ahead of the clock, as can happen when the device's time is set back. Left like
    // this, the deals would run longer than one period; the update moves the start to now and
    // keeps the same set, so the counter stays at 1.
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
    // The draw decides which card this is, so its id is read from the deal and only its rarity is
    // checked.
    const CardID card = premium.GetDailyDeal(0)->card->dropResult.id;
    ASSERT_EQ(vyr::CardController::GetRarity(card), CardRarity::Rare);

    EXPECT_EQ(premium.TryPurchaseDailyDeal(0), DailyDealPurchaseResult::CantAfford);
    EXPECT_EQ(Counter("Rare"), 1) << "a failed attempt is counted too";
    EXPECT_FALSE(premium.GetDailyDeal(0)->purchased);

    // Enough for one rare deal at 50, leaving 10. The failed attempt before this must have cost
    // nothing.
    world.GiveMediumCurrency(60.0);
    // A card the player does not have yet may have no entry, which counts as 0 copies.
    const std::uint64_t before = world.cards.GetCard(card) ? world.cards.GetCard(card)->total : 0;
    EXPECT_EQ(premium.TryPurchaseDailyDeal(0), DailyDealPurchaseResult::Success);
    EXPECT_EQ(world.cards.GetCard(card)->total, before + 3);
    EXPECT_DOUBLE_EQ(world.currency.MediumCurrency().ToDouble(), 10.0);
    EXPECT_TRUE(premium.GetDailyDeal(0)->purchased);
    // Bought deals are turned away before the counter is touched, so it stays at 2: one attempt
    // without the money and one that succeeded.
    EXPECT_EQ(premium.TryPurchaseDailyDeal(0), DailyDealPurchaseResult::Unavailable);
    EXPECT_EQ(Counter("Rare"), 2) << "a bought deal is not counted again";
    // Only three deals exist, so index 7 is out of range. The purchase reports that as unavailable
    // and the look-up returns null, so callers have to check the pointer.
    EXPECT_EQ(premium.TryPurchaseDailyDeal(7), DailyDealPurchaseResult::Unavailable);
    EXPECT_EQ(premium.GetDailyDeal(7), nullptr);
}

// A rarity that is not sold as a daily deal gives -1. This is a mark and not an amount, so it must
// not be charged.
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
    // The shop is open before the update, so the new set reaches its section as soon as it is
    // drawn.
    vyr::DailyDealShopSection& section = OpenShop();
    section.newSticker = world.app.world.CreateGameObject("New");
    ChangePlayer([](auto& state) { state.currentStage = "Stage_2"; });
    premium.Load();
    premium.HandleUpdate();
    // A single update brings the counter to 2 here, while the same first update left it at 1 for a
    // player without this stage. The first set is thus counted as one already seen.
    EXPECT_EQ(premium.State()->dailyDealRefreshCounter, 2);
    EXPECT_EQ(section.cachedDealInfo.size(), 3u);
    EXPECT_TRUE(section.newSticker->activeSelf());
    EXPECT_FALSE(section.updateTimer) << "a new set waits for its refresh animation";
    EXPECT_TRUE(premium.State()->seenNewDailyDeal);
    // The set was recorded as seen when it was first shown, while the sticker stayed on. This next
    // refresh finds it seen and takes the sticker away.
    premium.UpdateDailyDealUI(false);
    EXPECT_FALSE(section.newSticker->activeSelf());
}

TEST_F(GemFixture, NoOffersLogsAndWaitsAPeriod) {
    premium.Load();
    premium.HandleUpdate();
    EXPECT_EQ(premium.State()->dailyDealRefreshCounter, 0);
    EXPECT_TRUE(premium.State()->dailyDealInfo.empty());
    // The start is stamped even though nothing was drawn, so the next try comes after a full
    // period and not at every update.
    EXPECT_EQ(premium.State()->dailyDealStartTimestamp, Now());
}

// Gains and spends in order, each with what it should leave. The analytics service fails throughout, so
// every report shows up as its warning, and the balance must change all the same.
TEST_F(GemFixture, GainsAndSpendsChangeTheBalanceAnnounceAndReportOnlyWhenTheyHappen) {
    premium.Load();
    std::vector<std::string> gained;
    world.game.onPremiumCurrencyGained.AddListener(
        [&gained](std::string amount) { gained.push_back(amount); });
    vyrtest::WarningCapture warnings;
    // This switch holds for the whole process and has to be turned off again below. The loop uses
    // only checks that let the test go on, so that line is reached.
    platform::AppAnalytics::SetFailing(true);
    enum class Op { Gain, Spend };
    // The cases share one balance, so their order matters: gaining 12.7 leaves 12, 13 cannot be
    // paid, 2.5 taken from 12 leaves 9.5 and is kept as 9, and spending 9 empties it before the
    // last gain.
    const struct {
        Op op;
        double amount;
        std::string text; // the source or sink
        bool happens;
        double balance;
    } cases[] = {
        {Op::Gain, 12.7, "sixteen_chars_ok", true, 12.0}, // 16 characters; a small balance is kept whole
        {Op::Gain, 0.0, "Boss", false, 12.0},
        {Op::Gain, -5.0, "Boss", false, 12.0},
        {Op::Spend, 13.0, "Reroll", false, 12.0},
        {Op::Spend, -1.0, "Reroll", false, 12.0},
        {Op::Spend, 2.5, "Reroll", true, 9.0}, // 12 - 2.5, kept whole
        {Op::Spend, 9.0, "a sink id may be as long as it likes", true, 0.0},
        {Op::Gain, 30.0, "Daily", true, 30.0},
    };
    // Running totals, because the captured warnings add up over the whole loop. A case that should
    // not happen must leave both unchanged.
    int gains = 0;
    int spends = 0;
    for (const auto& c : cases) {
        const std::size_t before = gained.size();
        if (c.op == Op::Gain) {
            premium.GainPremiumCurrency(vyr::BigValue(c.amount), vyr::ResourceItemType::Loot, c.text, false);
            gains += c.happens ? 1 : 0;
            EXPECT_EQ(gained.size(), before + (c.happens ? 1 : 0)) << c.amount;
        } else {
            EXPECT_EQ(
                premium.SpendPremiumCurrency(vyr::BigValue(c.amount), vyr::ResourceItemType::Reroll, c.text),
                c.happens)
                << c.amount;
            spends += c.happens ? 1 : 0;
            EXPECT_EQ(gained.size(), before) << "a spend announces no gain";
        }
        EXPECT_DOUBLE_EQ(premium.Balance().ToDouble(), c.balance) << c.amount << " " << c.text;
        EXPECT_EQ(premium.PremiumValueString(), premium.Balance().ValueString());
        EXPECT_EQ(warnings.Count("LogGemSource failed:"), gains) << c.amount << " " << c.text;
        EXPECT_EQ(warnings.Count("LogGemSink failed:"), spends) << c.amount << " " << c.text;
    }
    platform::AppAnalytics::SetFailing(false);
    // The same gain is seen in three forms: 12.7 is announced as "13", reported as 12.7 and adds
    // 12 to the balance. Listeners must not add up the announced texts to follow the balance.
    EXPECT_EQ(gained, (std::vector<std::string>{"13", "30"})) << "the text of the amount gained";
    EXPECT_EQ(warnings.Count("LogGemSource failed: Loot sixteen_chars_ok 12.7"), 1);
    // The first Reroll is the resource type and the second the sink text. The 2.5 spent is
    // reported as 2.
    EXPECT_EQ(warnings.Count("LogGemSink failed: Reroll Reroll 2"), 1) << "the spend as a whole number";
    EXPECT_TRUE(premium.State()->isDirty);
}

TEST_F(GemFixture, ASourceOverSixteenCharactersThrowsBeforeAnythingChanges) {
    premium.Load();
    // Starts from 5 gems, so that an unchanged balance can be told from an empty one.
    premium.GainPremiumCurrency(vyr::BigValue(5.0), vyr::ResourceItemType::Loot, "Boss", false);
    int gained = 0;
    // Added after the first gain, so it counts only what the refused calls would announce.
    world.game.onPremiumCurrencyGained.AddListener([&gained](std::string) { ++gained; });
    // The first text has 17 characters, just one over the limit.
    for (const std::string source : {"seventeen_chars_x", "a far too long source text"}) {
        try {
            premium.GainPremiumCurrency(vyr::BigValue(5.0), vyr::ResourceItemType::Loot, source, false);
            ADD_FAILURE() << source << " was accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot log " + source + " it's too long");
        }
        // The delayed gain refuses it at once, not when it would be paid.
        EXPECT_THROW(
            premium.DelayGainPremiumCurrency(vyr::BigValue(5.0), vyr::ResourceItemType::Loot, source),
            std::invalid_argument);
    }
    // An amount of 0 with a short source is quietly ignored, so an exception here can only come
    // from the length.
    EXPECT_THROW(premium.GainPremiumCurrency(vyr::BigValue(0.0), vyr::ResourceItemType::Loot,
                                             "seventeen_chars_x", false),
                 std::invalid_argument)
        << "the length is checked before the amount";
    EXPECT_DOUBLE_EQ(premium.Balance().ToDouble(), 5.0);
    EXPECT_EQ(gained, 0);
    EXPECT_FALSE(premium.HasPendingGains());
}

// A player of the oldest versions has no record: the balance comes from the preferences' two texts.
TEST_F(GemFixture, ANewRecordConvertsTheOldPreferenceTextsAndReadsWhatIsNotANumberAsZero) {
    // The balance is value times ten to the exponent: 1.5 and 3 give 1500. What cannot be read
    // counts as 0 with a warning, so "abc" loses the balance, while "x3" leaves the 2 as it is.
    // 1e400 is too large for a double and is refused, as is the negative exponent. Spaces around a
    // number and a plus sign are accepted.
    const struct {
        const char* value;
        const char* exponent;
        double balance;
        int warnings;
    } cases[] = {
        {"1.5", "3", 1500.0, 0}, {"abc", "", 0.0, 1},   {"12.7", "", 12.0, 0}, {"2", "x3", 2.0, 1},
        {"", "", 0.0, 0},        {"1e400", "", 0.0, 1}, {"7", "-3", 7.0, 1},   {" 250 ", "+0", 250.0, 0},
    };
    for (const auto& c : cases) {
        // The old texts are read only when there is no record, so an existing one has to go before
        // each case.
        world.app.saveGame->DeleteKey(PremiumCurrencyController::SAVE_PremiumCurrency);
        world.app.preferences->SetString("PlayerPremiumCurrencyValue", c.value);
        world.app.preferences->SetString("PlayerPremiumCurrencyExponent", c.exponent);
        // A new capture for each case, so the expected count is that case's own.
        vyrtest::WarningCapture warnings;
        premium.Load();
        EXPECT_DOUBLE_EQ(premium.Balance().ToDouble(), c.balance) << c.value << " " << c.exponent;
        EXPECT_EQ(warnings.Count("is not a number, read as 0"), c.warnings) << c.value << " " << c.exponent;
        // The converted balance exists only in memory at this point; the dirty mark is what tells
        // that it still has to be written.
        EXPECT_TRUE(premium.State()->isDirty);
    }
    EXPECT_EQ(world.app.preferences->GetString("PlayerPremiumCurrencyValue", ""), " 250 ") << "left in place";

    // Once written, the record holds the balance and the old texts are read no more.
    premium.Save();
    // Differs from the 250 in the record, so reading the old text again would show in the balance.
    world.app.preferences->SetString("PlayerPremiumCurrencyValue", "999");
    premium.Load();
    EXPECT_DOUBLE_EQ(premium.Balance().ToDouble(), 250.0);
}

TEST_F(GemFixture, AStoredMantissaAndExponentLoadAsTheirBalance) {
    // The record keeps the balance in two fields: 1.5 times ten to the power 3 is 1500.
    PremiumCurrencyController::PremiumCurrencyState state;
    state.PremiumValue = 1.5;
    state.PremiumExponent = 3;
    world.app.saveGame->SetObject(PremiumCurrencyController::SAVE_PremiumCurrency, state);
    premium.Load();
    EXPECT_DOUBLE_EQ(premium.Balance().ToDouble(), 1500.0);
    EXPECT_EQ(premium.PremiumValueString(), vyr::BigValue(1500.0).ValueString());
    premium.Save();
    premium.Load();
    EXPECT_DOUBLE_EQ(premium.Balance().ToDouble(), 1500.0) << "written back as it was read";
}

TEST_F(GemFixture, ANewPlayersDailyRewardIsDueAtOnceUnlessTheOldPreferencesSayOtherwise) {
    premium.Load();
    // A default time lies far in the past, which makes the first daily reward due at once. The
    // gift timer starts at the current time instead, so the first gift has to be waited for.
    EXPECT_EQ(premium.State()->lastDailyReward, vyr::DateTime()) << "never received";
    EXPECT_EQ(premium.State()->lastGiftLootboxReceived, Now()) << "the first gift waits one interval";

    // Twenty hours back from noon falls on the day before.
    const vyr::DateTime yesterday = Now().AddSecondsClamped(-3600.0 * 20);
    // The old timestamps are taken over only while a new record is being made, so the one from the
    // first Load is removed.
    world.app.saveGame->DeleteKey(PremiumCurrencyController::SAVE_PremiumCurrency);
    world.app.preferences->WriteTimestamp("lastDailyReward", yesterday);
    world.app.preferences->WriteTimestamp("lastGiftLootboxReceived", yesterday);
    premium.Load();
    EXPECT_EQ(premium.State()->lastDailyReward, yesterday);
    EXPECT_EQ(premium.State()->lastGiftLootboxReceived, yesterday);
}

// The player is shown the reimbursement page but quits before accepting: the levels must still be
// there at the next start, and once accepted they are gone from both stores with the gems written.
TEST_F(GemFixture, AReimbursementInterruptedByARestartIsStillOwedAndThenPaidOnce) {
    vyr::PremiumShopLevels levels;
    levels.towerSpeed = 2;
    // The levels are put in both stores, since payment has to clear both: a copy left in either
    // would be found at the next start and paid again.
    world.app.saveGame->SetObject(PremiumCurrencyController::SAVE_PremiumLevels, levels);
    world.app.preferences->SetObject(PremiumCurrencyController::SAVE_PremiumLevels, levels);
    // Both stores are written now, so the levels would come back after the simulated kill if their
    // removal were not written as well.
    world.app.saveGame->Save();
    world.app.preferences->Save();
    premium.Load();
    ASSERT_TRUE(premium.ShouldReimburse());
    // Writes the first gem record while the levels are still owed; saving it must not drop them.
    premium.Save();
    world.app.saveGame->Save(); // a save cycle, then the game is killed

    premium.Load(); // the next start, with a record now
    ASSERT_TRUE(premium.ShouldReimburse()) << "still owed after the restart";
    EXPECT_EQ(premium.levels->towerSpeed, 2);
    // The caller decides the 40 gems; the controller adds them and removes the levels.
    premium.FinalizeReimbursement(vyr::BigValue(40.0));
    EXPECT_FALSE(premium.ShouldReimburse());
    // Killed right after accepting: what was written is all there is.
    world.app.saveGame->LoseUnwrittenChanges();
    world.app.preferences->LoseUnwrittenChanges();
    EXPECT_FALSE(world.app.saveGame->HasKey(PremiumCurrencyController::SAVE_PremiumLevels));
    EXPECT_FALSE(world.app.preferences->HasKey(PremiumCurrencyController::SAVE_PremiumLevels));

    premium.Load();
    EXPECT_FALSE(premium.ShouldReimburse());
    EXPECT_DOUBLE_EQ(premium.Balance().ToDouble(), 40.0) << "paid once";
}

TEST_F(GemFixture, LegacyLevelsComeFromTheSaveGameElseThePreferencesAndOnlyWhenAnyIsAboveZero) {
    vyr::PremiumShopLevels inPreferences;
    inPreferences.worthBoss = 3;
    world.app.preferences->SetObject(PremiumCurrencyController::SAVE_PremiumLevels, inPreferences);
    premium.Load();
    ASSERT_TRUE(premium.ShouldReimburse());
    EXPECT_EQ(premium.levels->worthBoss, 3);

    vyr::PremiumShopLevels inSaveGame;
    inSaveGame.currencySoft = 1;
    // Both stores now hold levels. The save game's object is taken whole and not merged with the
    // other, so the boss level of 3 from the preferences reads as 0.
    world.app.saveGame->SetObject(PremiumCurrencyController::SAVE_PremiumLevels, inSaveGame);
    premium.Load();
    ASSERT_TRUE(premium.ShouldReimburse());
    EXPECT_EQ(premium.levels->currencySoft, 1) << "the save game comes first";
    EXPECT_EQ(premium.levels->worthBoss, 0);

    // The preferences still hold a level of 3, yet nothing is owed: a record in the save game
    // hides the preferences even when all its levels are zero.
    world.app.saveGame->SetObject(PremiumCurrencyController::SAVE_PremiumLevels, vyr::PremiumShopLevels{});
    premium.Load();
    EXPECT_FALSE(premium.ShouldReimburse());
    EXPECT_FALSE(premium.levels) << "nothing to pay is nothing kept";
}

} // namespace
