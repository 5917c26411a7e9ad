/*
 * Runs the timed offer timeline through its whole cycle: an offer goes on sale, ends or is bought,
 * a gap passes, and the next one follows. The fixture steps a fake device clock and the store by
 * hand, so time and store answers move only when a test says so. A purchase goes from a card
 * through the purchase controller to the store, comes back as a bought entry in the timeline, and
 * is then consumed and granted. Restarts drop unwritten changes and build new components, which
 * shows what had been saved at each point.
 */
#include "app/GameController.h"
#include "cards/LootboxWorld.h"
#include "economy/IAP_Pack.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "game/IAP_Catalog.h"
#include "game/RemoteLootbox.h"
#include "meta/PlayerController.h"
#include "platform/DeviceClock.h"
#include "platform/InAppStore.h"
#include "services/RemoteController.h"
#include "services/TimeFormatter.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platform::InAppStore;
using vyr::IAP_ProductID;
using vyr::PackOfferAvailability;
using vyr::TimelineIAP;

constexpr std::int64_t startMs = 1'717'243'200'000; // 2024-06-01 12:00 UTC
constexpr double hour = 3600.0;
constexpr double day = 24 * hour;

// Builds an offer on sale for 24 hours with two parts: part A is a number of boxes found by name,
// part B an amount of gems. The tests tell these apart later, because boxes are rolled into text
// while gems are kept as a plain amount.
vyr::RemoteOffer Offer(int id, const char* storeID, const char* box, int boxes, int gems) {
    vyr::RemoteOffer offer;
    offer.ID = id;
    offer.storeID = storeID;
    offer.theme = vyr::OfferThemes::Small;
    offer.offer.valueTypeA = vyr::IAPOfferPackData::PackType::Lootbox;
    offer.offer.lootboxA.lootbox = box;
    offer.offer.amountA = boxes;
    offer.offer.valueTypeB = vyr::IAPOfferPackData::PackType::Gems;
    offer.offer.amountB = gems;
    offer.offer.hours = 24;
    return offer;
}

vyr::Timeline MakeTimeline(const char* name, std::vector<vyr::RemoteOffer> offers) {
    vyr::Timeline timeline;
    timeline.name = name;
    // The inner timeline is optional and has to be created before its fields are written.
    timeline.timeline.emplace();
    // The value counts minutes: 1440 is 24 hours, the one-day gap that the tests expect between
    // the end of one offer and the start of the next.
    timeline.timeline->timeInBetween = vyr::TimeSpanSerializable(1440);
    timeline.timeline->offers = std::move(offers);
    return timeline;
}

// The offer timeline on a device clock the test steps, with the store stand-in, the real purchase
// controller, the player's box queue and gems, remote settings holding two timelines, and an info view
// whose page flag the test sets.
struct TimelineFlow : ::testing::Test {
    // The economy is taken from world, which is declared earlier and so already built. The clock
    // value nowMs also has its start value before the body hands it to the clock sources.
    TimelineFlow() : economy(world.AddPlayerAndGems()) {
        // The sources capture this fixture and read nowMs on each call, so changing that one
        // number moves wall time and elapsed time together. The device clock is shared by the
        // whole process, so the destructor has to put the system sources back before the fixture
        // is gone.
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs - startMs; }, [] { return std::int64_t{0}; }});
        world.AddInfoView();
        vyr::LootboxDefinition chest = vyrtest::LootboxWorld::Box({}, {{vyr::CardRarity::Common, 2}});
        chest.name = "Chest";
        world.settings.lootboxes.generic.push_back(chest);
        // The list is updated after the box is added, so that offers can find "Chest" by its name.
        world.settings.lootboxes.UpdateList();
        world.appController.gameController = world.game;
        world.game.gameState->isStarted = true;

        remote = &world.app.world.CreateGameObject("Remote").AddComponent<vyr::RemoteController>();
        world.appController.remoteSettings = *remote;
        vyr::RemoteData data;
        data.timelineID = "Starter";
        data.timelines.emplace();
        data.timelines->set =
            std::vector<vyr::Timeline>{MakeTimeline("Starter", {Offer(0, "A_Offer_1", "Chest", 1, 100),
                                                                Offer(1, "B_Offer_1", "Chest", 2, 200),
                                                                Offer(2, "C_Offer_1", "Chest", 3, 300)}),
                                       MakeTimeline("Spring", {Offer(10, "D_Offer_1", "Chest", 1, 50),
                                                               Offer(11, "A_Offer_1", "Chest", 1, 60)})};
        // The remote data is in place before StartTimeline runs, because the first offer is chosen
        // there from the timeline named by timelineID. With "Starter" that is offer 0; "Spring"
        // waits until a test switches to it.
        remote->SetData(data);

        storeSettings = InAppStore::ReadContent(VYR_CONTENT_DIR);
        // The store is reset with its listing first, then the purchase controller starts against
        // it, and the timeline comes last. Restart keeps the same order.
        store.Reset(storeSettings, folder.Path());
        StartPurchaser();
        StartTimeline();
    }
    // The body runs before the members are destroyed, so the temporary folder still exists while
    // the shared store is reset. Both singletons are left without anything from this fixture,
    // which the next test relies on.
    ~TimelineFlow() override {
        store.Reset({}, {});
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    // Makes a new purchase controller each time and points the fixture at it, then runs three
    // store frames so the store can answer its start-up before a test buys.
    void StartPurchaser() {
        purchaser = &world.app.world.CreateGameObject("Purchaser").AddComponent<vyr::Purchaser>();
        purchaser->Initialize(world.appController);
        purchaser->AttachGameController(&world.game);
        StoreFrames(3);
    }
    // A new component reads the record; the game controller attaches and the offer is restored.
    void StartTimeline() {
        timeline = &world.app.world.CreateGameObject("Timeline").AddComponent<TimelineIAP>();
        timeline->Initialize(world.appController);
        world.appController.onGameControllerAttached.Invoke(&world.game);
        timeline->RetrieveCurrentOffer();
    }
    // The process dies after the last write and starts again.
    void Restart() {
        // Unwritten changes are dropped first, so the new timeline can read only what was really
        // saved. The test clock is not touched, so no time passes during the restart.
        world.app.saveGame->LoseUnwrittenChanges();
        engine::Object::Destroy(&timeline->gameObject());
        store.Reset(storeSettings, folder.Path());
        StartPurchaser();
        StartTimeline();
    }
    void StoreFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            store.RunFrame();
        }
    }
    // Moves the clock, then one frame of the game and its routines.
    void Wait(double seconds) {
        // The clock moves before the frame, so the update sees the new time. However long the
        // wait, the timeline is updated once, which is why tests that pass both the end of an
        // offer and the gap after it call this twice.
        nowMs += static_cast<std::int64_t>(seconds * 1000.0);
        Frame();
    }
    void Frame() {
        world.app.world.Step(1.0f / 60.0f);
        timeline->HandleUpdate();
    }
    vyr::IAP_Pack& Card() {
        auto& card = world.app.world.CreateGameObject("Card").AddComponent<vyr::IAP_Pack>();
        // The callback counts purchases in the fixture, so a test can tell that the card was told
        // about its own purchase.
        card.Initialize(
            economy.premium, nullptr, [this](vyr::IAP_Pack&) { ++cardPurchases; },
            vyr::IAP_GemPackID::INVALID);
        return card;
    }
    // Buys the current offer through its card and lets the store answer.
    void Buy(IAP_ProductID product = IAP_ProductID::A_Offer_1) {
        // The two store frames after the request give the store time to answer, so when this
        // returns the purchase has either gone through or failed.
        purchaser->BuyOffer(Card(), product);
        StoreFrames(2);
    }
    vyr::DateTime Now() const { return vyr::BaseGameController::CurrentTime(); }
    vyr::DateTime At(double secondsFromStart) const {
        return vyr::DateTime::FromUnixMilliseconds(
            startMs + static_cast<std::int64_t>(secondsFromStart * 1000.0), vyr::DateTimeKind::Utc);
    }
    // Gives "none" when there is no offer, so tests can compare without checking for null. Status
    // has no such guard and may be called only while an offer is current.
    std::string Current() const {
        return timeline->CurrentOffer() ? timeline->CurrentOffer()->timelineOfferID.ToString() : "none";
    }
    PackOfferAvailability Status() const { return timeline->CurrentOffer()->status; }
    // Reads the record back from the save game rather than from the live timeline, so it shows
    // what a restart would find. A missing record reads as an empty state.
    vyr::TimelineIAPState Stored() const {
        return world.app.saveGame->GetObject<vyr::TimelineIAPState>(TimelineIAP::SAVE_TimeLineIAP)
            .value_or(vyr::TimelineIAPState{});
    }
    double Gems() const { return economy.premium.Balance().ToDouble(); }

    std::int64_t nowMs = startMs;
    vyrtest::TempFolder folder;
    vyrtest::LootboxWorld world;
    vyrtest::LootboxWorld::Economy economy;
    InAppStore& store = InAppStore::Instance();
    InAppStore::Settings storeSettings;
    vyr::RemoteController* remote = nullptr;
    vyr::Purchaser* purchaser = nullptr;
    TimelineIAP* timeline = nullptr;
    int cardPurchases = 0;
};

TEST_F(TimelineFlow, TheFirstRunPutsTheFirstOfferOnSaleAtOnceWithItsBoxesRolled) {
    EXPECT_EQ(Current(), "Starter_0");
    EXPECT_EQ(Status(), PackOfferAvailability::Available);
    EXPECT_TRUE(timeline->IsOfferActive());
    EXPECT_EQ(timeline->NextStep(), At(day));
    ASSERT_TRUE(timeline->LastShown());
    EXPECT_EQ(timeline->LastShown()->ToString(), "Starter_0");
    const vyr::PendingPurchase& offer = *timeline->CurrentOffer();
    EXPECT_EQ(offer.storeID, "A_Offer_1");
    EXPECT_EQ(offer.theme, vyr::OfferThemes::Small);
    ASSERT_TRUE(offer.payload.dataA);
    EXPECT_EQ(std::count(offer.payload.dataA->begin(), offer.payload.dataA->end(), '\n'), 1);
    EXPECT_FALSE(offer.payload.dataB) << "a gem part keeps no text";
    EXPECT_EQ(Stored().currentOffer->timelineOfferID.ToString(), "Starter_0") << "saved at once";
    EXPECT_EQ(timeline->GetRemainingOfferTime(), vyr::TimeFormatter::ToCountdown(day, false));
}

// The button asks every frame: the answer follows the remote settings and their timeline as they are now.
TEST_F(TimelineFlow, AnOfferOnSaleIsActiveOnlyWhileRemoteSettingsNameATimeline) {
    ASSERT_TRUE(timeline->IsOfferActive());
    // No frame runs between these changes, so the timeline gets no update and the offer itself
    // stays on sale. The answer can change only because IsOfferActive looks at the settings when
    // it is called.
    world.appController.remoteSettings = nullptr;
    EXPECT_FALSE(timeline->IsOfferActive()) << "no remote settings";
    world.appController.remoteSettings = *remote;
    EXPECT_TRUE(timeline->IsOfferActive()) << "the same settings back";
    vyr::RemoteData unnamed;
    unnamed.timelineID.clear();
    remote->SetData(unnamed);
    EXPECT_FALSE(timeline->IsOfferActive()) << "no timeline named";
}

TEST_F(TimelineFlow, AnUnsoldOfferEndsAndTheNextFollowsAGapAfterItsEndOnceNoPageShows) {
    world.game.OpenInfoBox();
    Wait(day - 1.0);
    EXPECT_EQ(Status(), PackOfferAvailability::Available) << "not before its end";
    // The clock now stands one second past the end of the offer. The next step is still two days
    // after the start, since the gap is counted from the end itself, so a late check does not push
    // the schedule back.
    Wait(2.0);
    ASSERT_EQ(Current(), "Starter_0") << "stays visible while a page shows";
    EXPECT_EQ(Status(), PackOfferAvailability::TimedOut);
    EXPECT_FALSE(timeline->IsOfferActive());
    EXPECT_EQ(timeline->NextStep(), At(2 * day)) << "a gap after the end, not after the check";
    Wait(day);
    EXPECT_EQ(Current(), "Starter_0") << "the next offer waits for the page to close";
    world.game.CloseInfoBox();
    // Closing the page does nothing to the timeline by itself; the next update starts the offer.
    // It runs a full day from that moment, two days and one second after the start, so waiting for
    // the page costs the player no offer time.
    Frame();
    EXPECT_EQ(Current(), "Starter_1");
    EXPECT_EQ(Status(), PackOfferAvailability::Available);
    EXPECT_EQ(timeline->NextStep(), Now().AddSecondsClamped(day));

    Wait(day + 1.0);
    EXPECT_EQ(Current(), "none") << "without a page the ended offer leaves at once";
    // Starter_1 ended three days and one second after the start, so the next offer is due at four
    // days and one second. This wait reaches exactly four days, and the following one goes a
    // second past the due time.
    Wait(day - 2.0);
    EXPECT_EQ(Current(), "none") << "not before the gap";
    Wait(2.0);
    EXPECT_EQ(Current(), "Starter_2");
}

TEST_F(TimelineFlow, AnOfferBoughtTwoHoursInIsGrantedOnceAndTheNextFollowsAGapAfterThePurchase) {
    Wait(2 * hour);
    // The balance is noted before buying, so the later checks show that the purchase alone adds no
    // gems and that ProcessPurchased adds exactly the 100 of part B.
    const double gems = Gems();
    Buy();
    EXPECT_EQ(cardPurchases, 1) << "the card hears of its purchase";
    EXPECT_EQ(Current(), "none") << "released at the purchase";
    EXPECT_FALSE(timeline->IsOfferActive());
    EXPECT_EQ(timeline->NextStep(), At(2 * hour + day));
    ASSERT_TRUE(timeline->HasPurchase());
    EXPECT_EQ(timeline->CurrentPurchase()->status, PackOfferAvailability::Purchased);
    EXPECT_EQ(Gems(), gems) << "the timeline grants it once the offer screen has shown it";
    const vyr::TimelineIAPState stored = Stored();
    ASSERT_EQ(stored.bought.size(), 1u) << "saved before the store heard Complete";
    EXPECT_TRUE(stored.pending.empty());
    EXPECT_TRUE(store.Pending().empty());

    bool purchasedMode = false;
    vyr::PendingPurchasePtr shown;
    timeline->GetOffer(purchasedMode, shown);
    ASSERT_TRUE(purchasedMode);
    // The queue may not exist yet, which counts as zero boxes.
    const std::size_t boxes =
        economy.player.State()->lootboxes ? economy.player.State()->lootboxes->size() : 0;
    // Granting takes two steps: ConsumeBought claims the entry in memory, and ProcessPurchased
    // pays out and saves. The stored entry stays until that save, so a process that dies in
    // between still finds the purchase and can grant it after a restart.
    ASSERT_TRUE(timeline->ConsumeBought(shown));
    EXPECT_FALSE(timeline->ConsumeBought(shown)) << "a bought entry is granted at most once";
    EXPECT_EQ(Stored().bought.size(), 1u) << "consuming alone writes nothing: a kill here loses nothing";
    timeline->ProcessPurchased(*shown);
    EXPECT_EQ(Gems(), gems + 100);
    ASSERT_TRUE(economy.player.State()->lootboxes);
    ASSERT_EQ(economy.player.State()->lootboxes->size(), boxes + 1) << "in the queue at once";
    const auto box = vyr::RemoteLootbox::FromPayload(economy.player.State()->lootboxes->back());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name, "Starter_0");
    EXPECT_TRUE(Stored().bought.empty()) << "consumed and granted in one write";

    // The purchase came two hours in, so the next offer is due at 26 hours. The two waits stop one
    // second before that and one second after it.
    Wait(day - 1.0);
    EXPECT_EQ(Current(), "none");
    Wait(2.0);
    EXPECT_EQ(Current(), "Starter_1");
}

TEST_F(TimelineFlow, PressingBuyTwiceSendsOneRequest) {
    ASSERT_TRUE(timeline->AddCurrentOfferToPending(IAP_ProductID::A_Offer_1));
    EXPECT_FALSE(timeline->AddCurrentOfferToPending(IAP_ProductID::A_Offer_1)) << "already pending";
    EXPECT_EQ(Status(), PackOfferAvailability::PendingPurchase);
    EXPECT_EQ(timeline->State().pending.size(), 1u);
    // The capture starts after the repeated request, so the error found below belongs to the
    // request for a product that is not the current offer.
    vyrtest::LogCapture log;
    EXPECT_FALSE(timeline->AddCurrentOfferToPending(IAP_ProductID::B_Offer_1));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[TimeLineIAP] B_Offer_1 is not the current offer"));
}

TEST_F(TimelineFlow, EveryFailedRequestPutsTheOfferBackOnSaleWithItsTimeKept) {
    struct Case {
        const char* name;
        std::function<void(TimelineFlow&)> arrange;
    };
    // Each case prepares a different failure and then makes the same purchase. The timeline is
    // kept across the cases and the clock stands still, so the offer must come back with the same
    // end time after every failure.
    for (const Case& c : {
             Case{"the store refuses", [](TimelineFlow& t) { t.store.ScriptAnswer("UserCancelled"); }},
             Case{"a product the store lacks",
                  [](TimelineFlow& t) {
                      auto& products = t.storeSettings.products;
                      products.erase(
                          std::remove_if(products.begin(), products.end(),
                                         [](const InAppStore::Listing& l) { return l.id == "A_Offer_1"; }),
                          products.end());
                      t.store.Reset(t.storeSettings, t.folder.Path());
                      // A new purchase controller starts against the listing that no longer has
                      // the product.
                      t.StartPurchaser();
                  }},
             Case{"a busy store", [](TimelineFlow& t) { t.purchaser->BuyProductID(IAP_ProductID::pack_1); }},
         }) {
        SCOPED_TRACE(c.name);
        TimelineFlow& t = *this;
        c.arrange(t);
        const vyr::DateTime until = timeline->NextStep();
        Buy();
        EXPECT_EQ(Current(), "Starter_0");
        EXPECT_EQ(Status(), PackOfferAvailability::Available);
        EXPECT_TRUE(timeline->State().pending.empty());
        EXPECT_EQ(timeline->NextStep(), until);
        EXPECT_FALSE(timeline->HasPurchase());
        StoreFrames(3); // the busy store's own purchase finishes
        // The listing is read from the content again because one case removed a product from it.
        // The reset and the new purchase controller give the next case a working store.
        store.Reset(storeSettings = InAppStore::ReadContent(VYR_CONTENT_DIR), folder.Path());
        StartPurchaser();
    }
    Buy();
    EXPECT_TRUE(timeline->HasPurchase()) << "and it can be bought afterwards";
}

TEST_F(TimelineFlow, ANewTimelineIDStartsAtTheFirstOfferOfThatTimeline) {
    // Switching the timeline does not cut the running offer short: Starter_0 still ends after its
    // day and the gap still follows. Only the choice of the next offer uses the new name, and as
    // the last shown offer belongs to another timeline, it takes the first one, with ID 10.
    remote->SetTimelineID("Spring");
    Wait(day + 1.0);
    EXPECT_EQ(Current(), "none");
    Wait(day);
    EXPECT_EQ(Current(), "Spring_10");
    EXPECT_EQ(timeline->CurrentOfferStoreID(), "D_Offer_1");
}

TEST_F(TimelineFlow, TheNextOfferIsTheFirstWithAHigherIDWrappingAround) {
    const vyr::Timeline gaps =
        MakeTimeline("Starter", {Offer(0, "A_Offer_1", "Chest", 1, 1), Offer(5, "B_Offer_1", "Chest", 1, 1),
                                 Offer(9, "C_Offer_1", "Chest", 1, 1)});
    struct Case {
        std::optional<vyr::TimelineOfferID> lastShown;
        int next;
    };
    // With IDs 0, 5 and 9, a last shown ID of 6 leads to 9 although 6 is not in the list, so an
    // offer removed remotely does not break the order. After 9 nothing is higher and the choice
    // wraps to 0. A last shown offer from another timeline, or none at all, also gives the first.
    for (const Case& c :
         {Case{vyr::TimelineOfferID{"Starter", -1}, 0}, Case{vyr::TimelineOfferID{"Starter", 0}, 5},
          Case{vyr::TimelineOfferID{"Starter", 6}, 9}, Case{vyr::TimelineOfferID{"Starter", 9}, 0},
          Case{vyr::TimelineOfferID{"Other", 5}, 0}, Case{std::nullopt, 0}}) {
        SCOPED_TRACE(c.lastShown ? c.lastShown->ToString() : "none");
        const vyr::RemoteOffer* next = TimelineIAP::FindNextOffer(gaps, c.lastShown);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->ID, c.next);
    }
    EXPECT_EQ(TimelineIAP::FindNextOffer(MakeTimeline("Empty", {}), std::nullopt), nullptr);

    for (const char* expected : {"Starter_1", "Starter_2", "Starter_0"}) {
        // The first wait ends the running offer and the second takes the clock past its gap. Three
        // rounds go through offers 1 and 2 and back to 0.
        Wait(day + 1.0);
        Wait(day);
        EXPECT_EQ(Current(), expected);
    }
}

TEST_F(TimelineFlow, AConfirmationAfterARestartWhilePendingReleasesTheOffer) {
    ASSERT_TRUE(timeline->AddCurrentOfferToPending(IAP_ProductID::A_Offer_1));
    // The pending entry is still there after unwritten changes are lost, so
    // AddCurrentOfferToPending must have saved it.
    Restart();
    EXPECT_EQ(Current(), "Starter_0");
    EXPECT_EQ(Status(), PackOfferAvailability::Available) << "back on sale after a restart";
    ASSERT_EQ(timeline->State().pending.size(), 1u);
    // This compares pointers, not contents. The pending entry and the current offer have to be one
    // shared object again after loading, so that a confirmation found through the pending list
    // also releases the offer on sale.
    EXPECT_EQ(timeline->State().pending.front(), timeline->CurrentOffer()) << "relinked to the current offer";

    Wait(hour);
    // The confirmation is delivered straight to the timeline, without the store. It comes one hour
    // in, so the next offer is due at 25 hours.
    const vyr::PendingPurchasePtr bought = timeline->Purchase("A_Offer_1");
    ASSERT_TRUE(bought);
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(timeline->NextStep(), At(hour + day));
    EXPECT_EQ(timeline->Purchase("A_Offer_1"), nullptr) << "one confirmation per pending entry";
}

TEST_F(TimelineFlow, ABoughtOfferSurvivesARestartAndIsGrantedAfterIt) {
    Buy();
    ASSERT_TRUE(timeline->HasPurchase());
    // Nothing has been consumed yet, so the bought entry must come back from the saved record
    // alone.
    Restart();
    EXPECT_EQ(Current(), "none");
    ASSERT_TRUE(timeline->HasPurchase());
    const vyr::PendingPurchasePtr bought = timeline->CurrentPurchase();
    EXPECT_EQ(bought->status, PackOfferAvailability::Purchased);
    const double gems = Gems();
    ASSERT_TRUE(timeline->ConsumeBought(bought));
    timeline->ProcessPurchased(*bought);
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_FALSE(timeline->HasPurchase());
}

TEST_F(TimelineFlow, OnlyOldPendingEntriesOfALongListAreAbandonedNeverBoughtOnes) {
    const auto entries = [&](int count, const char* name, PackOfferAvailability status) {
        std::vector<vyr::PendingPurchasePtr> list;
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_shared<vyr::PendingPurchase>();
            entry->timelineOfferID = vyr::TimelineOfferID{name, i};
            entry->storeID = "A_Offer_1";
            entry->timestamp = At(0);
            entry->status = status;
            list.push_back(entry);
        }
        return list;
    };
    struct Case {
        int pending;
        int bought;
        std::size_t pendingLeft;
        std::size_t boughtLeft;
    };
    // Four old pending entries are kept, while five are all dropped. Bought entries stay even when
    // there are five or six of them, because they are paid for and not yet granted.
    for (const Case& c : {Case{4, 0, 4, 0}, Case{5, 0, 0, 0}, Case{0, 5, 0, 5}, Case{5, 6, 0, 6}}) {
        SCOPED_TRACE(std::to_string(c.pending) + " pending, " + std::to_string(c.bought) + " bought");
        vyr::TimelineIAPState state;
        state.pending = entries(c.pending, "Old", PackOfferAvailability::PendingPurchase);
        state.bought = entries(c.bought, "Paid", PackOfferAvailability::Purchased);
        timeline->SetState(state);
        // All entries carry the start time, so they are now 31 days and one second old. The clock
        // is set directly, without a frame, so the clean-up under test is the one that SaveData
        // runs.
        nowMs = startMs + static_cast<std::int64_t>((31 * day + 1.0) * 1000.0);
        vyrtest::LogCapture log;
        timeline->SaveData();
        EXPECT_EQ(Stored().pending.size(), c.pendingLeft);
        EXPECT_EQ(Stored().bought.size(), c.boughtLeft);
        // The error is expected exactly when there were pending entries and all were dropped. With
        // no pending entries at all nothing is abandoned, so nothing may be logged.
        EXPECT_EQ(log.Contains(engine::LogType::Error, "[TimeLineIAP] CleanUp abandoned: Old_0"),
                  c.pendingLeft == 0 && c.pending > 0);
        nowMs = startMs;
    }
}

TEST(TimelineOfferIDRecord, ReadsAMissingIdAsZeroAndNoAttributesAsTheDefaults) {
    struct Case {
        const char* xml;
        const char* text;
    };
    // Once a name is present, a missing or unreadable id becomes 0, the first offer in the test
    // timelines. Without any attributes the defaults remain, an empty name and -1, which prints as
    // "_-1".
    for (const Case& c : {Case{R"(<TimelineOfferID name="Starter" />)", "Starter_0"},
                          Case{R"(<TimelineOfferID name="Starter" id="x" />)", "Starter_0"},
                          Case{R"(<TimelineOfferID name="Starter" id="3" />)", "Starter_3"},
                          Case{R"(<TimelineOfferID />)", "_-1"}}) {
        SCOPED_TRACE(c.xml);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        vyr::TimelineOfferID id;
        id.ReadXml(document.first_child());
        EXPECT_EQ(id.ToString(), c.text);
    }
    pugi::xml_document written;
    vyr::TimelineOfferID{"Spring", 7}.WriteXml(written.append_child("TimelineOfferID"));
    vyr::TimelineOfferID back;
    back.ReadXml(written.first_child());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(back, (vyr::TimelineOfferID{"Spring", 7}));
}

} // namespace
