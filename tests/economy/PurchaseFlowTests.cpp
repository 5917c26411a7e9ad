/*
 * Drives the real purchase controller against a scripted store and checks that a paid purchase is
 * granted once, saved and then completed, when the process dies in between too. PurchaseFlow wires
 * clock, store folder, save game and purchaser; a test attaches the game scene, asks for a
 * product, runs store frames for the answer and compares balances, history and what the store
 * still holds as pending. The script table repeats this for many paths, and PurchaseReports adds
 * the analytics sinks to check what is sent. Store, catalogue, clock and sinks are process-wide,
 * so the fixtures restore or reset them.
 */
#include "app/GameController.h"
#include "cards/LootboxWorld.h"
#include "economy/IAP_Pack.h"
#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "game/IAP_Catalog.h"
#include "game/ProductStored.h"
#include "lib/DevLog.h"
#include "meta/PlayerController.h"
#include "platform/AppAnalytics.h"
#include "platform/Attribution.h"
#include "platform/DeviceClock.h"
#include "platform/InAppStore.h"
#include "services/Analytics.h"
#include "services/AnalyticsFirebase.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::InAppStore;
using vyr::IAP_ProductID;
using vyr::Purchaser;

constexpr std::int64_t startMs = 1'717'243'200'000; // 2024-06-01 12:00 UTC

// The store stand-in on its own data folder, a clock the test moves, the in-memory save game, and the
// real purchase controller with the gems, the medium currency and the player's box queue.
struct PurchaseFlow : ::testing::Test {
    PurchaseFlow() : economy(world.AddPlayerAndGems()) {
        // The first two sources both read nowMs, so raising it moves them together; the second
        // starts at 0. They capture this fixture, which is why the destructor must put the system
        // sources back.
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs - startMs; }, [] { return std::int64_t{0}; }});
        // Each test gets its own folder, because pending purchases are kept there. A script row's
        // test name contains a slash, so its folder is nested one level deeper.
        folder =
            std::filesystem::path(::testing::TempDir()) /
            ("purchases_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run that was aborted may have left its files behind, and its purchases would
        // be delivered again here.
        std::filesystem::remove_all(folder);
        storeSettings = InAppStore::ReadContent(VYR_CONTENT_DIR);
        platform::StoreConfiguration scratch;
        vyr::IAP_Catalog::Create(scratch);
        // The catalogue's products outlive the fixture and the store's answers overwrite their
        // prices. They are saved before the purchaser starts, so that the destructor can put the
        // defaults back for the next test.
        for (vyr::CatalogProduct* product : {&vyr::IAP_Catalog::gemPack1, &vyr::IAP_Catalog::gemPack3}) {
            savedPrices.emplace_back(product, product->price);
        }
        vyr::IAPPackData& packs = world.settings.iapSettingsObj.settings.packData;
        // pack_3 is the large pack, so one grant of it shows as 300 gems in the tests below and a
        // double grant would show as 600.
        packs.valuePackSmall = 100;
        packs.valuePackLarge = 300;
        world.settings.retrievedPurchasesDelay = 10;
        world.appController.gameController = world.game;
        // The hook holds a pointer to this fixture, so its token must be removed before the
        // fixture goes away.
        errorToken = vyr::DevLog::OnLogError().Add(
            [this](const engine::Object*, std::string_view message) { errors.emplace_back(message); });
        store.Reset(storeSettings, folder);
        StartPurchaser();
    }
    // Undoes what the constructor changed outside the fixture. The store is reset to an empty
    // folder path before the real folder is deleted, so it no longer works on files that are being
    // removed.
    ~PurchaseFlow() override {
        vyr::DevLog::OnLogError().Remove(errorToken);
        for (auto& [product, price] : savedPrices) {
            product->price = price;
        }
        store.Reset({}, {});
        std::filesystem::remove_all(folder);
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    // Adds a new component on each call and moves the pointer to it. An earlier purchaser is left
    // in the world, so tests must go through the member and not keep their own pointer across
    // Kill.
    void StartPurchaser() {
        purchaser = &world.app.world.CreateGameObject("Purchaser").AddComponent<Purchaser>();
        purchaser->Initialize(world.appController);
    }
    // The game scene attaches and the store's answers arrive.
    void Attach() {
        purchaser->AttachGameController(&world.game);
        // After these frames the purchaser counts as initialized, unless the settings make the
        // store's start fail. Purchases already waiting in the store are granted within them too.
        Frames(3);
    }
    // Runs the store alone and leaves nowMs as it is, so a timer moves on only when a test changes
    // the clock itself.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            store.RunFrame();
        }
    }
    // The process dies: what the save game had not written is gone; the store starts again from its file,
    // then the next run reads its gems back and attaches.
    void Kill() {
        world.app.saveGame->LoseUnwrittenChanges();
        // The settings are taken as they stand now, so a test can change them before Kill to give
        // the next run a different store. The folder stays the same, which is what carries
        // unfinished purchases over.
        store.Reset(storeSettings, folder);
        // This has to come before Attach, where redelivered purchases are granted. Otherwise a
        // grant would be added to the balance the dead run still had in memory.
        economy.premium.Load();
        StartPurchaser();
        Attach();
    }
    // A purchase made through a pack is reported to its callback and counted in packPurchases. One
    // made with BuyProductID has no pack to report to and shows up in Retrieved() instead, so the
    // scripts check both numbers.
    vyr::IAP_Pack& Pack(vyr::IAP_GemPackID id) {
        auto& pack = world.app.world.CreateGameObject("Pack").AddComponent<vyr::IAP_Pack>();
        pack.Initialize(
            economy.premium, nullptr, [this](vyr::IAP_Pack&) { ++packPurchases; }, id);
        return pack;
    }
    double Gems() const { return economy.premium.Balance().ToDouble(); }
    int Counter() const { return purchaser->IAPCounter(); }
    // Compares the whole logged text, transaction id included. The ids start at GPA.1 in a fresh
    // folder, so "Complete GPA.1" is the first purchase of the test.
    bool Called(const std::string& call) const {
        return std::count(store.Calls().begin(), store.Calls().end(), call) > 0;
    }

    std::int64_t nowMs = startMs;
    vyrtest::LootboxWorld world;
    // Must stay declared below world: members are built in declaration order, and the constructor
    // makes the economy out of the world.
    vyrtest::LootboxWorld::Economy economy;
    InAppStore& store = InAppStore::Instance();
    InAppStore::Settings storeSettings;
    std::filesystem::path folder;
    Purchaser* purchaser = nullptr;
    int packPurchases = 0;
    std::vector<std::string> errors;
    std::vector<std::pair<vyr::CatalogProduct*, std::string>> savedPrices;
    vyr::DevLog::LogHook::Token errorToken;
};

struct Script {
    const char* name;
    std::function<void(PurchaseFlow&)> before; // store settings, before the store starts
    std::function<void(PurchaseFlow&)> run;
    double gems;
    std::vector<std::string> history;
    // Granted purchases as the purchaser counts them. A redelivery that is completed without a
    // grant must leave it unchanged.
    int counter;
    // Transactions the store has not been told to complete. Zero after a grant means the store
    // will not deliver the purchase again; one means it will.
    std::size_t leftPending;
    // Gems granted without a shop pack waiting for them, such as those of a purchase delivered at
    // start-up. They are part of gems, not an addition to it.
    int retrievedGems;
    int packEvents;
};

// The test library finds this by argument lookup, so it must stay in the namespace of Script.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

struct PurchaseScripts : PurchaseFlow, ::testing::WithParamInterface<Script> {};

TEST_P(PurchaseScripts, GrantOnceAndOnlyWhatWasPaid) {
    const Script& script = GetParam();
    // The fixture's constructor has already started the store with the unchanged settings, so the
    // changed ones need a second Reset to take effect.
    if (script.before) {
        script.before(*this);
        store.Reset(storeSettings, folder);
    }
    script.run(*this);
    EXPECT_EQ(Gems(), script.gems);
    EXPECT_EQ(purchaser->PurchasesHistory(), script.history);
    EXPECT_EQ(Counter(), script.counter);
    EXPECT_EQ(store.Pending().size(), script.leftPending);
    EXPECT_EQ(purchaser->Retrieved().gems, script.retrievedGems);
    EXPECT_EQ(packPurchases, script.packEvents);
    // A busy flag left on after a failure or refusal would block later purchases, so it must be
    // off at the end of each script.
    EXPECT_FALSE(purchaser->IsBuyingItem());
}

const std::vector<std::string> bought3 = {"pack_3"};

// The values closing each row are gems, history, counter, pending, retrieved gems and pack events.
// For example, 300, bought3, 1, 0, 0, 1 is one completed grant reported to its pack, while 300,
// bought3, 1, 0, 300, 0 is the same grant without a pack.
INSTANTIATE_TEST_SUITE_P(
    Store, PurchaseScripts,
    ::testing::Values(Script{"ShopBuyOfPack3", nullptr,
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 f.purchaser->Buy(f.Pack(vyr::IAP_GemPackID::Large));
                                 EXPECT_TRUE(f.purchaser->IsBuyingItem());
                                 EXPECT_EQ(f.Gems(), 0.0) << "the store answers a frame later";
                                 f.Frames();
                                 EXPECT_TRUE(f.Called("Complete GPA.1"));
                             },
                             300, bought3, 1, 0, 0, 1},
                      Script{"Cancelled",
                             nullptr,
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 // The answer has to be scripted before the purchase is requested.
                                 // A cancelled purchase leaves nothing pending and no history, but
                                 // must still clear the busy flag.
                                 f.store.ScriptAnswer("UserCancelled");
                                 f.purchaser->Buy(f.Pack(vyr::IAP_GemPackID::Large));
                                 f.Frames();
                                 EXPECT_TRUE(f.Called("Failed pack_3 UserCancelled"));
                             },
                             0,
                             {},
                             0,
                             0,
                             0,
                             0},
                      Script{"BusySecondRequest", nullptr,
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 f.purchaser->BuyProductID(IAP_ProductID::pack_3);
                                 // Asked twice on purpose: if refusing the first extra request
                                 // cleared the busy flag, the second one would reach the store
                                 // while pack_3 is still unanswered.
                                 f.purchaser->BuyProductID(IAP_ProductID::pack_1);
                                 f.purchaser->BuyProductID(IAP_ProductID::pack_1);
                                 EXPECT_TRUE(f.purchaser->IsBuyingItem()) << "the first request goes on";
                                 f.Frames();
                                 EXPECT_FALSE(f.Called("InitiatePurchase pack_1"));
                             },
                             300, bought3, 1, 0, 300, 0},
                      Script{"BuyBeforeInitialisation",
                             nullptr,
                             [](PurchaseFlow& f) {
                                 // Attach has not run, so the store is not initialized. The
                                 // request is dropped before it reaches the store and does not
                                 // leave the purchaser busy.
                                 f.purchaser->BuyProductID(IAP_ProductID::pack_3);
                                 f.Frames();
                                 EXPECT_FALSE(f.Called("InitiatePurchase pack_3"));
                             },
                             0,
                             {},
                             0,
                             0,
                             0,
                             0},
                      Script{"MissingProduct",
                             [](PurchaseFlow& f) {
                                 // The catalogue still knows pack_3, but the store no longer lists
                                 // it, so the purchaser must refuse it before a purchase is
                                 // initiated.
                                 std::erase_if(f.storeSettings.products,
                                               [](const auto& p) { return p.id == "pack_3"; });
                             },
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 f.purchaser->BuyProductID(IAP_ProductID::pack_3);
                                 f.Frames();
                                 EXPECT_FALSE(f.Called("InitiatePurchase pack_3"));
                             },
                             0,
                             {},
                             0,
                             0,
                             0,
                             0},
                      Script{"UnavailableProduct",
                             [](PurchaseFlow& f) {
                                 for (auto& listing : f.storeSettings.products) {
                                     // Sets the flag on all listings: false for pack_3 and true
                                     // for the others. Unlike the missing product, this one is
                                     // listed but cannot be bought.
                                     listing.available = listing.id != "pack_3";
                                 }
                             },
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 f.purchaser->BuyProductID(IAP_ProductID::pack_3);
                                 f.Frames();
                             },
                             0,
                             {},
                             0,
                             0,
                             0,
                             0},
                      Script{"DeliveredWithoutGameScene", nullptr,
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 // With no game controller there is nobody to receive the gems, so
                                 // the delivery must be answered as pending and not completed. The
                                 // controller is put back before the second Attach, which then
                                 // grants the waiting purchase.
                                 f.world.appController.gameController = nullptr;
                                 f.store.DeliverUnrequested("pack_3");
                                 f.Frames();
                                 EXPECT_TRUE(f.Called("Pending GPA.1"));
                                 EXPECT_EQ(f.Gems(), 0.0);
                                 f.world.appController.gameController = f.world.game;
                                 f.Attach();
                             },
                             300, bought3, 1, 0, 300, 0},
                      Script{"DeliveredAtStartUp", nullptr,
                             [](PurchaseFlow& f) {
                                 // Delivered before a game scene has attached. The frame that
                                 // follows must not lose it, and the grant comes with Attach.
                                 f.store.DeliverUnrequested("pack_3");
                                 f.Frames();
                                 f.Attach();
                             },
                             300, bought3, 1, 0, 300, 0},
                      Script{"KilledBeforeTheGrantWasSaved", nullptr,
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 f.purchaser->BuyProductID(IAP_ProductID::pack_3);
                                 // No frame runs between the purchase and the kill, so the payment
                                 // is known to the store's file alone. The next run has no pack
                                 // for it, hence 300 retrieved gems.
                                 f.Kill(); // paid, never delivered
                             },
                             300, bought3, 1, 0, 300, 0},
                      Script{"KilledAfterTheSaveBeforeComplete", nullptr,
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 // The grant is made and saved, but its completion does not reach
                                 // the store, so one transaction stays pending. After the restart
                                 // the gems stay at 300 instead of 600, and nothing counts as
                                 // retrieved.
                                 f.store.ScriptLostAnswer();
                                 f.purchaser->BuyProductID(IAP_ProductID::pack_3);
                                 f.Frames();
                                 ASSERT_EQ(f.store.Pending().size(), 1u);
                                 f.Kill();
                                 EXPECT_TRUE(f.Called("Complete GPA.1"))
                                     << "redelivered, completed without a grant";
                             },
                             300, bought3, 1, 0, 0, 0},
                      Script{"DeliveryWithoutProductDefinition",
                             nullptr,
                             [](PurchaseFlow& f) {
                                 f.Attach();
                                 // No catalogue product matches this id, so there is nothing to
                                 // grant. One error is logged and the transaction stays pending,
                                 // since completing it would use up a payment that gave the player
                                 // nothing.
                                 f.store.DeliverUnrequested("tarn.well.vyr.unknown");
                                 f.Frames();
                                 EXPECT_EQ(f.errors.size(), 1u);
                             },
                             0,
                             {},
                             0,
                             1,
                             0,
                             0}),
    [](const ::testing::TestParamInfo<Script>& row) { return std::string(row.param.name); });

TEST_F(PurchaseFlow, ARetrievedPurchaseIsAnnouncedTheDelayLater) {
    store.DeliverUnrequested("pack_3");
    Attach();
    EXPECT_TRUE(purchaser->HasRetrievedSomething());
    EXPECT_FALSE(purchaser->IsRetrieveTimerDone());
    // The delay is 10 seconds and the clock has stood still since the delivery. 9,900 ms is just
    // short of it and 10,100 ms just past it; the exact boundary is not tested.
    nowMs += 9'900;
    EXPECT_FALSE(purchaser->IsRetrieveTimerDone());
    nowMs += 200;
    EXPECT_TRUE(purchaser->IsRetrieveTimerDone());
}

TEST_F(PurchaseFlow, AnIdOutsideTheCatalogueIsLoggedAndLeftPending) {
    platform::StoreProduct product;
    product.definition = platform::StoreProduct::Definition{"pack_7", "tarn.well.vyr.diamonds7a"};
    product.transactionID = "GPA.77";
    // Calls the handler directly, without the store. A false result means the purchase was not
    // granted and must not be completed.
    EXPECT_FALSE(purchaser->OnPurchaseSuccessConsumable(product));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Unhandled consumable bought (probably unknown): pack_7"), std::string::npos);
    EXPECT_EQ(Counter(), 0);
}

TEST_F(PurchaseFlow, LootboxPartsGrantOneBoxPerLineAboveTheNameLimit) {
    struct Case {
        std::string text;
        int amount;
        int boxes;
    };
    const std::string line(60, 'x'); // 60 + 60 + 59 and two separators: 181
    // At 181 characters the text is read as lines, giving three boxes and ignoring the amount of
    // 5. At 180 characters it is still one name, so the amount of 2 decides the number of boxes.
    const std::vector<Case> cases = {
        {line + "\n" + line + "\n" + line.substr(1), 5, 3},
        {std::string(180, 'y'), 2, 2},
    };
    Attach();
    for (const Case& c : cases) {
        vyr::IAPOfferPackData& offer = world.settings.iapSettingsObj.settings.smallOfferBPackData;
        offer.valueTypeA = vyr::IAPOfferPackData::PackType::Lootbox;
        offer.lootboxA.lootbox = c.text;
        offer.amountA = c.amount;
        offer.valueTypeB = vyr::IAPOfferPackData::PackType::Gems;
        // An amount of zero keeps the second part from adding anything, so the result comes from
        // the lootbox part alone.
        offer.amountB = 0;
        // The queue keeps the boxes of the previous case, so each case compares the growth and not
        // the total.
        const int before = economy.player.LootboxQueueCount();
        purchaser->BuyProductID(IAP_ProductID::A_Offer_2);
        Frames();
        EXPECT_EQ(economy.player.LootboxQueueCount() - before, c.boxes) << c.text.size();
        // Drops whatever was not written, so the state read next is what a restart would find. The
        // player's own queue in memory is untouched and serves as the expected count.
        world.app.saveGame->LoseUnwrittenChanges();
        const auto saved = world.app.saveGame->GetObject<vyr::PlayerController::PlayerState>(
            vyr::PlayerController::SAVE_PlayerID);
        ASSERT_TRUE(saved && saved->lootboxes);
        EXPECT_EQ(static_cast<int>(saved->lootboxes->size()), economy.player.LootboxQueueCount())
            << "the boxes are saved with the grant";
    }
}

TEST_F(PurchaseFlow, TheLaddersOfferIsGrantedWithoutAPendingTimelinePurchase) {
    vyr::IAPOfferPackData& offer = world.settings.iapSettingsObj.settings.mediumOfferAPackData;
    offer.valueTypeA = vyr::IAPOfferPackData::PackType::MediumCurrency;
    // The two parts use different currencies and different amounts, so a part credited to the
    // wrong balance, or granted twice, would show.
    offer.amountA = 40;
    offer.valueTypeB = vyr::IAPOfferPackData::PackType::Gems;
    offer.amountB = 250;
    Attach();
    purchaser->BuyProductID(IAP_ProductID::B_Offer_1);
    Frames();
    EXPECT_EQ(Gems(), 250.0);
    EXPECT_EQ(world.currency.MediumCurrency().ToDouble(), 40.0);
    EXPECT_EQ(purchaser->PurchasesHistory(), std::vector<std::string>{"B_Offer_1"});
}

TEST_F(PurchaseFlow, TheStarterPackIsRememberedAcrossRestarts) {
    world.settings.iapSettingsObj.settings.starterPackData.valueTypeA = vyr::IAPOfferPackData::PackType::Gems;
    world.settings.iapSettingsObj.settings.starterPackData.amountA = 80;
    Attach();
    EXPECT_FALSE(purchaser->HasStarterPack());
    purchaser->BuyStarterPack(nullptr);
    Frames();
    EXPECT_TRUE(purchaser->HasStarterPack());
    // The flag is stored as its own number in the save game. That is where the new purchaser made
    // by Kill gets it from, and the 80 gems must not be granted again.
    EXPECT_EQ(world.app.saveGame->GetInt(Purchaser::SAVE_BoughtStarterPack, 0), 1);
    Kill();
    EXPECT_TRUE(purchaser->HasStarterPack());
    EXPECT_EQ(Gems(), 80.0);
}

TEST_F(PurchaseFlow, LocalizedPricesReplaceTheDefaultsAndSurviveARestart) {
    EXPECT_EQ(purchaser->GetLocalizedPrice(IAP_ProductID::pack_1), "$0.99") << "the default before the store";
    for (InAppStore::Listing& listing : storeSettings.products) {
        if (listing.id == "pack_1") {
            listing.price = "1,09 €";
        }
    }
    store.Reset(storeSettings, folder);
    Attach();
    EXPECT_EQ(purchaser->GetLocalizedPrice(IAP_ProductID::pack_1), "1,09 €");
    // The store can answer with no price text at all. The last known price must then stay, or the
    // shop would show a blank.
    store.SetPrice("pack_1", "");
    EXPECT_EQ(purchaser->GetLocalizedPrice(IAP_ProductID::pack_1), "1,09 €") << "an empty answer keeps it";
    // Both calls are needed: the first puts the prices into the save game, the second writes it.
    // Without the second, Kill would throw them away as unwritten.
    purchaser->Save();
    world.app.saveGame->Save();
    vyr::IAP_Catalog::gemPack1.price = "$0.99"; // a new process starts from the defaults
    // With a store that fails to start, no fresh price can arrive, so the text checked at the end
    // can come only from the save.
    storeSettings.initializes = false;
    Kill();
    EXPECT_FALSE(purchaser->IsInitialized());
    EXPECT_EQ(purchaser->GetLocalizedPrice(IAP_ProductID::pack_1), "1,09 €");
}

TEST_F(PurchaseFlow, AFailedStoreStartIsTriedAgainByTheNextScene) {
    storeSettings.initializes = false;
    store.Reset(storeSettings, folder);
    Attach();
    EXPECT_FALSE(purchaser->IsInitialized());
    EXPECT_TRUE(purchaser->CanInitializePurchasing());
    // Reads the content again because storeSettings still carries the failing start. The same
    // purchaser is attached a second time, and that must be enough to start it.
    store.Reset(InAppStore::ReadContent(VYR_CONTENT_DIR), folder);
    Attach();
    EXPECT_TRUE(purchaser->IsInitialized());
    purchaser->InitializePurchasing(); // a second start reports InvalidState and changes nothing
    EXPECT_TRUE(purchaser->IsInitialized());
}

} // namespace

// The purchase reports, with the app-analytics sink started and this test's controllers as the game's.
struct PurchaseReports : PurchaseFlow {
    // The base constructor has already made the purchaser, so it can be handed to the app
    // controller here. The sinks are emptied because they may hold reports from earlier tests.
    PurchaseReports() {
        world.appController.purchaser = *purchaser;
        previousGame = vyr::BaseGameController::gameController;
        vyr::BaseGameController::gameController = world.game;
        vyr::AnalyticsFirebase::Initialized = true;
        platform::AppAnalytics::Reset();
        platform::Attribution::Reset();
    }
    // Runs before the base destructor, so the shared game controller reference is put back while
    // this test's world still exists.
    ~PurchaseReports() override {
        vyr::BaseGameController::gameController = previousGame;
        vyr::AnalyticsFirebase::Reset();
        platform::AppAnalytics::Reset();
        platform::Attribution::Reset();
    }
    // The result points into the sink's own events, so it must be used before the sink is reset or
    // receives more events.
    static std::vector<const platform::AppAnalytics::Event*> Purchases() {
        std::vector<const platform::AppAnalytics::Event*> found;
        for (const auto& event : platform::AppAnalytics::Events()) {
            if (event.name == "InAppPurchase") {
                found.push_back(&event);
            }
        }
        return found;
    }
    engine::Ref<vyr::GameController> previousGame;
};

TEST_F(PurchaseReports, ABoughtPackGoesToAttributionAndAppAnalyticsOnce) {
    Attach();
    purchaser->Buy(Pack(vyr::IAP_GemPackID::Large));
    Frames();
    ASSERT_EQ(platform::Attribution::Transactions().size(), 1u);
    const platform::Attribution::Transaction& sent = platform::Attribution::Transactions().front();
    EXPECT_EQ(sent.productId, "pack_3");
    EXPECT_EQ(sent.currencyCode, "USD");
    EXPECT_EQ(sent.quantity, 1);
    EXPECT_DOUBLE_EQ(sent.unitPrice, 5.99);
    EXPECT_EQ(sent.transactionId, "") << "a record from the store carries no transaction id";
    // What is sent is the JSON inside the payload, not the whole receipt around it, and the
    // signature comes from the same payload.
    EXPECT_EQ(sent.receipt,
              R"({"orderId":"GPA.1","productId":"tarn.well.vyr.diamonds3a","purchaseState":0})");
    EXPECT_EQ(sent.signature, "stand-in:GPA.1");

    const auto purchases = Purchases();
    ASSERT_EQ(purchases.size(), 1u);
    // Iso_Revenue is 5.99 times 0.7, which is 4.193, written with two decimals. Revenue comes from
    // the catalogue at the full 5.99 and keeps its single-precision digits.
    const platform::AppAnalytics::Parameters expected = {
        {"item_id", "tarn.well.vyr.diamonds3a"},
        {"quantity", "1"},
        {"currency", "USD"},
        {"price", "5.99"},
        {"Type", "purchase"},
        {"Placement", "pack_3_" + Purchaser::lastOpenedFrom},
        {"Iso_Revenue", "4.19"},
        // The catalogue keeps its revenues in single precision.
        {"Revenue", vyr::AnalyticsFirebase::NumberText(static_cast<double>(5.99f))}};
    EXPECT_EQ(purchases.front()->parameters, expected);
}

TEST_F(PurchaseReports, ARecordWithoutAStoreIdIsSentUnderTheStoresOwnId) {
    Attach();
    struct Case {
        const char* id;
        const char* storeID;
        const char* itemId;
        const char* placementKey;
    };
    // An empty store id is filled in from the catalogue by product id, and a given one is used as
    // it is. pack_99 is not in the catalogue, so its item id stays empty. The id RV changes the
    // name of the placement parameter.
    for (const Case& c : {Case{"pack_3", "", "tarn.well.vyr.diamonds3a", "Placement"},
                          Case{"pack_3", "given.id", "given.id", "Placement"},
                          Case{"pack_99", "", "", "Placement"}, Case{"RV", "", "", "RV_Placement"}}) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.storeID);
        platform::AppAnalytics::Reset();
        platform::StoreProduct product;
        product.definition = platform::StoreProduct::Definition{c.id, c.storeID};
        product.metadata = {"4,99 €", 4.99, "EUR"};
        product.receipt = R"({"Payload":"{}"})";
        vyr::ProductStored record(
            product, vyr::DateTime::FromParts(2024, 6, 1, 12, 0, 0, vyr::DateTimeKind::Utc), 2.5);
        // Set by hand to show that the record's type is passed on as it is. The revenue of 2.5 is
        // passed on too, while Iso_Revenue follows from the price: 4.99 times 0.7 is 3.493,
        // written as 3.49.
        record.type = "restore";
        vyr::Analytics::LogPurchase(record);
        const auto purchases = Purchases();
        ASSERT_EQ(purchases.size(), 1u);
        const platform::AppAnalytics::Parameters expected = {
            {"item_id", c.itemId},   {"quantity", "1"},   {"currency", "EUR"},
            {"price", "4.99"},       {"Type", "restore"}, {c.placementKey, std::string(c.id) + "_AppStart"},
            {"Iso_Revenue", "3.49"}, {"Revenue", "2.5"}};
        EXPECT_EQ(purchases.front()->parameters, expected);
    }
}

TEST_F(PurchaseReports, AProductWhoseReceiptCannotBeReadIsOnlyAnError) {
    vyrtest::LogCapture log;
    platform::StoreProduct product;
    product.definition = platform::StoreProduct::Definition{"pack_3", "tarn.well.vyr.diamonds3a"};
    product.metadata = {"$5.99", 5.99, "USD"};
    for (const char* receipt : {"", "not json"}) {
        SCOPED_TRACE(receipt);
        log.Clear();
        product.receipt = receipt;
        // Building the record from such a receipt throws, so the report must catch that, log one
        // error and send nothing to either sink.
        vyr::Analytics::LogProductBought(product);
        EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);
        EXPECT_TRUE(platform::Attribution::Transactions().empty());
        EXPECT_TRUE(Purchases().empty());
    }
}

TEST_F(PurchaseReports, OnlyABoughtProductIsSentTheOtherPurchaseReportsStayLocal) {
    Attach();
    platform::StoreProduct bought;
    bought.definition = platform::StoreProduct::Definition{"pack_1", "tarn.well.vyr.diamonds1a"};
    bought.metadata = {"$1.99", 1.99, "USD"};
    bought.receipt = R"({"Payload":"{\"json\":\"{}\",\"signature\":\"s\"}"})";
    struct Case {
        const char* name;
        std::function<void()> report;
        std::size_t transactions;
        std::size_t purchases;
    };
    // The first row shows that the sinks do receive a report in this setup, which gives the zeros
    // in the other rows their meaning.
    const std::vector<Case> cases = {
        {"LogProductBought", [&] { vyr::Analytics::LogProductBought(bought); }, 1, 1},
        {"LogIAPBundle", [] { vyr::Analytics::LogIAPBundle("pack_3", "3", false); }, 0, 0},
        {"LogIAPBundle restored", [] { vyr::Analytics::LogIAPBundle("pack_3", "3", true); }, 0, 0},
        {"LogIAPStartPack", [] { vyr::Analytics::LogIAPStartPack("StarterIAP_1", false); }, 0, 0},
        {"LogIAPHistory",
         [] {
             vyr::Analytics::LogIAPHistory({"pack_1", "pack_3"});
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AppAnalytics::Reset();
        platform::Attribution::Reset();
        vyrtest::LogCapture log;
        c.report();
        EXPECT_EQ(platform::Attribution::Transactions().size(), c.transactions);
        EXPECT_EQ(Purchases().size(), c.purchases);
        EXPECT_EQ(platform::AppAnalytics::Events().size(), c.purchases) << "no other event";
        EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
    }
}
