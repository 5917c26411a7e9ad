/*
 * Drives the remote settings from request to stored record: a request passes through a recording
 * backend to an in-process service, the answer arrives while the world steps, and usable values
 * are laid over the record already held. The usual order is to set the server values, advance the
 * clock to age the cache, request, and run one frame before reading. Time-outs are waited out with
 * frames, cache ages with the clock. A block that fails its checks leaves the one in force, so
 * later rows of a table often rely on what an earlier step stored.
 */
#include "app/AppTestSupport.h"
#include "engine/MonoBehaviour.h"
#include "game/LootBoxData.h"
#include "game/LootboxDefinition.h"
#include "lib/SerializationExtensions.h"
#include "platform/RemoteConfigService.h"
#include "platform/ServicePlatform.h"
#include "platform/SteppedDeviceClock.h"
#include "services/BaseRemoteConfigFirebase.h"
#include "services/FirebaseCore.h"
#include "services/RemoteConfigFirebase.h"
#include "services/RemoteController.h"
#include "support/LogCapture.h"
#include "support/UnknownFields.h"
#include "support/WarningCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Service = platform::RemoteConfigService;
using vyr::RemoteDataStatus;

// The real backend, noting every key it is asked for.
class RecordingBackend : public vyr::RemoteConfigFirebase {
public:
    using vyr::RemoteConfigFirebase::SetStatus;
    // Repeated keys are kept and the order is that of the requests, because one test compares the
    // whole list.
    std::vector<std::string> keys;

    // The key is noted before the real read, so keys without a value are recorded too.
    void GetString(const std::string& key, std::string& value) override {
        keys.push_back(key);
        RemoteConfigFirebase::GetString(key, value);
    }
    void GetInt(const std::string& key, int& value) override {
        keys.push_back(key);
        RemoteConfigFirebase::GetInt(key, value);
    }
};

// Ends its routine when the remote settings are ready.
class Waiter : public engine::MonoBehaviour {
public:
    bool done = false;
    // The coroutine holds a reference to the controller, which therefore has to outlive the wait.
    // The flag stays false for as long as the routine is suspended.
    engine::Routine Wait(vyr::RemoteController& remote) {
        co_await remote.WaitUntilReady();
        done = true;
    }
};

// Remote settings on the default record of the content, with the real backend over the in-process
// service; the services start as the application controller starts them.
struct RemoteFixture : ::testing::Test {
    // Members are built from top to bottom, so the clock exists before the world and its
    // controllers and is destroyed after them.
    platform::SteppedDeviceClock clock;
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::RemoteController& remote =
        app.world.CreateGameObject("Remote").AddComponent<vyr::RemoteController>();
    Service& service = Service::Instance();
    RecordingBackend* backend = nullptr;

    // The default record goes in before any request, which lets Data() dereference it without a
    // check. The raw backend pointer is taken before ownership moves to the controller, and it
    // goes stale as soon as another platform is set.
    RemoteFixture() {
        remote.SetData(vyr::RemoteController::ReadDefaultRecord(VYR_CONTENT_DIR));
        auto owned = std::make_unique<RecordingBackend>();
        backend = owned.get();
        remote.SetPlatform(std::move(owned));
    }

    void Frames(int count, float frame = 0.1f) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(frame);
        }
    }
    // The components first, then the services; the first fetch is answered on the next drain.
    void Start() {
        // Server values meant for the first fetch must be set before this call, since its two
        // frames already deliver the answer.
        remote.Initialize(appController);
        vyr::FirebaseCore::Initialize();
        Frames(2);
    }
    // 52 frames of 0.1 s make 5.2 s, just beyond the 5 s time-out.
    void WaitOutTheTimeOut() { Frames(52); }
    const vyr::RemoteData& Data() const { return *remote.Data(); }
};

// The same record, field by field, in its saved form.
template <class T>
std::string Form(const T& record) {
    // Comparing the serialized text covers all the fields the serializer writes in one
    // expectation. A mismatch shows encoded text and not the name of the field that differs.
    return vyr::SerializationExtensions::SerializeToBase64(record, false, nullptr);
}

TEST(RemoteDefaultRecord, EveryFieldIsKnownAndTheDocumentedBlocksKeepTheirDefaults) {
    const std::filesystem::path file =
        std::filesystem::path(VYR_CONTENT_DIR) / vyr::RemoteController::DefaultRecordFile;
    // The check collects names in the file that the record type does not know, so a failure prints
    // the offending names.
    EXPECT_EQ(vyrtest::UnknownFields::Of<vyr::RemoteData>(vyr::JsonRecordReader::ParseFile(file)),
              std::vector<std::string>{});
    const vyr::RemoteData record = vyr::RemoteController::ReadDefaultRecord(VYR_CONTENT_DIR);
    EXPECT_EQ(record.startingAirHealth, vyr::BigValue(20.0));
    // Later tests use this -1 as the sign that no remote value has replaced the default.
    EXPECT_EQ(record.rerollCost, -1);
    ASSERT_TRUE(record.dynamicHealth && record.bonusPickup && record.bonusPickupSettings &&
                record.bossReward && record.cardValues && record.WaveRewards && record.boxes &&
                record.timelines && record.waveEvents && record.abTest && record.enabledSystems)
        << "every block is in the record";
    // The shipped tuning lets creeps' health grow more gently per invasion than a new record's; the rest
    // keeps the defaults.
    vyr::DynamicHealth tuned;
    tuned.percentage = vyr::MinMaxFloat(0.1f, 0.3f);
    EXPECT_EQ(Form(*record.dynamicHealth), Form(tuned));
    EXPECT_EQ(Form(*record.bonusPickup), Form(vyr::BonusPickupBalance{}));
    EXPECT_EQ(Form(*record.bonusPickupSettings), Form(vyr::BonusPickupSettings{}));
    EXPECT_EQ(Form(*record.bossReward), Form(vyr::BossReward{}));
    EXPECT_EQ(Form(*record.cardValues), Form(vyr::CardValues{}));
    EXPECT_EQ(Form(*record.enabledSystems), Form(vyr::FirebaseCore::EnabledSystems{}));
    EXPECT_TRUE(record.WaveRewards->set->empty());
    EXPECT_TRUE(record.boxes->set->empty());
    EXPECT_EQ(record.timelines->abandonAfter.Span(), std::chrono::hours(24 * 31));
    ASSERT_EQ(record.timelines->set->size(), 1u) << "the authored Starter timeline";
    const vyr::Timeline& starter = record.timelines->set->front();
    // The current timeline is looked up by name, so the record's timelineID has to match the name
    // of a timeline in the set.
    EXPECT_EQ(starter.name, record.timelineID);
    ASSERT_TRUE(starter.timeline);
    EXPECT_EQ(starter.timeline->timeInBetween.Span(), std::chrono::hours(24));
    std::vector<std::string> products;
    for (const vyr::RemoteOffer& offer : starter.timeline->offers) {
        products.push_back(offer.storeID);
        EXPECT_EQ(offer.offer.hours, 24);
    }
    EXPECT_EQ(products, (std::vector<std::string>{"A_Offer_1", "B_Offer_1", "C_Offer_1", "D_Offer_1"}));
    // The check also runs without a loot box catalogue.
    EXPECT_TRUE(starter.SanityCheck(nullptr));
    EXPECT_FALSE(record.waveEvents->CheckSendWaveComplete(1));
    EXPECT_TRUE(record.abTest->RunningTests().empty());
    EXPECT_EQ(record.abTest->percentageToTest.Percent(), 100);
}

TEST_F(RemoteFixture, TypedReadsKeepTheValueWithoutAUsableOne) {
    vyr::RemoteConfigFirebase& reads = *backend;
    int before = 3;
    // A read before the service starts leaves the caller's variable untouched, so callers put
    // their fallback in it beforehand.
    reads.GetInt("RerollCost", before);
    EXPECT_EQ(before, 3) << "the service has not started";

    service.SetServerValues({{"XMin", "0.25"},
                             {"XMax", "4.5"},
                             {"Flag", "TRUE"},
                             {"Off", "false"},
                             {"Share", "40"},
                             {"Big", "123456789012"},
                             {"Word", "abc"}});
    Start();
    vyr::MinMaxFloat range(1.0f, 2.0f);
    // The range has no key of its own: the name is extended to XMin and XMax, and the two values
    // are read separately.
    reads.GetMinMax("X", range);
    EXPECT_FLOAT_EQ(range.min, 0.25f);
    EXPECT_FLOAT_EQ(range.max, 4.5f);
    bool flag = false;
    bool off = true;
    reads.GetBool("Flag", flag);
    reads.GetBool("Off", off);
    EXPECT_TRUE(flag) << "any letter case";
    EXPECT_FALSE(off);
    vyr::Percentage share(10);
    reads.GetPercentage("Share", share);
    EXPECT_EQ(share.Percent(), 40);
    vyr::BigValue big(1.0);
    // 123456789012 does not fit in 32 bits, so this read cannot pass through the integer one. A
    // double holds the number exactly.
    reads.GetBigValue("Big", big);
    EXPECT_EQ(big, vyr::BigValue(123456789012.0));
    float number = 1.5f;
    reads.GetFloat("Word", number);
    EXPECT_FLOAT_EQ(number, 1.5f);
    std::string missing = "kept";
    reads.GetString("Nothing", missing);
    EXPECT_EQ(missing, "kept") << "an empty value is no value";
    // The server set above contains neither Segment nor Firebase, so these two reads show the
    // defaults registered with the service.
    std::string segment;
    reads.GetString("Segment", segment);
    EXPECT_EQ(segment, "NoFirebase");
    std::string systems;
    reads.GetString("Firebase", systems);
    EXPECT_EQ(systems, R"({"analytics":true,"crashlytics":true,"remoteConfig":true})");
}

TEST_F(RemoteFixture, AFreshFetchIsUpdatedAnOrdinaryOneServedFromTheCacheAndAForcedOneFetchesAnew) {
    service.SetServerValues({{"RerollCost", "7"}, {"TimelineID", "Spring"}});
    Start();
    EXPECT_EQ(remote.Status(), RemoteDataStatus::Updated);
    EXPECT_TRUE(remote.HasNewData());
    EXPECT_FALSE(remote.IsFetching());
    EXPECT_EQ(Data().rerollCost, 7);
    EXPECT_EQ(Data().timelineID, "Spring");
    EXPECT_EQ(Data().segment, "NoFirebase") << "the registered default";

    service.SetServerValues({{"RerollCost", "9"}});
    // Two minutes is well inside the 720-minute cache age of an ordinary request, so the record
    // keeps 7 although the server now offers 9.
    clock.Advance(120.0);
    remote.RequestUpdate(false, {});
    EXPECT_TRUE(remote.IsFetching());
    Frames(1);
    EXPECT_EQ(remote.Status(), RemoteDataStatus::LoadedFromCache) << "values two minutes old";
    EXPECT_EQ(service.ServerFetches(), 1) << "an ordinary fetch takes a cache of 720 minutes";
    EXPECT_EQ(Data().rerollCost, 7);

    // With the earlier two minutes the values are now 22 minutes old. That is too old for a forced
    // request with its limit of 15 minutes but still fresh for an ordinary one, so a new server
    // fetch proves which limit was used.
    clock.Advance(20.0 * 60.0);
    remote.RequestForcedUpdate();
    // The status changes and the data counts as absent from the moment of the request, before any
    // frame has run.
    EXPECT_EQ(remote.Status(), RemoteDataStatus::ForceUpdate);
    EXPECT_FALSE(remote.HasData());
    Frames(1);
    EXPECT_EQ(remote.Status(), RemoteDataStatus::Updated) << "a forced fetch takes a cache of 15 minutes";
    EXPECT_EQ(service.ServerFetches(), 2);
    EXPECT_EQ(Data().rerollCost, 9);
    EXPECT_EQ(Data().timelineID, "Spring") << "a key without a value keeps the value read before";
}

TEST_F(RemoteFixture, WithoutAnAnswerTheTimeOutMarksTheStatusAndTheDefaultsStand) {
    struct Case {
        const char* name;
        Service::Answer answer;
        bool laterRequestReachesTheService;
    };
    for (const Case& c : {Case{"no answer", Service::Answer::NoAnswer, true},
                          Case{"a failed fetch", Service::Answer::Failure, true},
                          Case{"a pending fetch", Service::Answer::Pending, true},
                          Case{"a throttled fetch", Service::Answer::Throttled, false}}) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the services, the backend and the record are all renewed.
        // Coroutines are stopped before the platform is replaced, which keeps a wait left from the
        // previous row from acting on this one.
        vyrtest::AppWorld::ResetServices();
        auto owned = std::make_unique<RecordingBackend>();
        backend = owned.get();
        remote.StopAllCoroutines();
        remote.SetPlatform(std::move(owned));
        remote.SetData(vyr::RemoteController::ReadDefaultRecord(VYR_CONTENT_DIR));
        service.SetServerValues({{"RerollCost", "7"}});
        service.SetAnswer(c.answer, 3600.0);
        Start();
        EXPECT_EQ(remote.Status(), RemoteDataStatus::Initialized);
        EXPECT_TRUE(remote.IsFetching());
        // Start has already run two frames, so this reaches 4.7 s and the request must still be
        // open.
        Frames(45);
        EXPECT_TRUE(remote.IsFetching()) << "the time-out is 5 seconds of real time";
        WaitOutTheTimeOut();
        EXPECT_EQ(remote.Status(), RemoteDataStatus::TimedOut_NoCache);
        EXPECT_FALSE(remote.IsFetching());
        EXPECT_FALSE(remote.HasData());
        EXPECT_EQ(Data().rerollCost, -1);

        // FetchCalls counts requests that reach the service, whether or not they lead to a server
        // fetch. The count is taken after the time-out so that just the next request can raise it.
        const int calls = service.FetchCalls();
        remote.RequestUpdate(false, {});
        EXPECT_EQ(service.FetchCalls() > calls, c.laterRequestReachesTheService)
            << "no fetch is asked for while the throttle lasts";
    }
}

TEST_F(RemoteFixture, AForcedRequestWithoutAnswerStaysForcedAndReadsNothing) {
    // Start fetches this block but does not read it into the record; that happens in
    // HandleDynamicHealth. The 9 would therefore show up below if the read went ahead without
    // data.
    service.SetServerValues({{"DynamicHealth", R"({"lossMax": 9})"}});
    Start();
    service.SetAnswer(Service::Answer::NoAnswer);
    remote.RequestForcedUpdate();
    WaitOutTheTimeOut();
    EXPECT_EQ(remote.Status(), RemoteDataStatus::ForceUpdate) << "only a time-out without data marks it";
    EXPECT_FALSE(remote.HasData());
    // The block is filled beforehand so that the refusal comes from the missing data and not from
    // a missing block.
    std::optional<vyr::BossReward> block = vyr::BossReward{};
    EXPECT_FALSE(remote.ReadFromJSON("BossRewards", false, block));
    const vyr::DynamicHealth stage;
    remote.HandleDynamicHealth(&stage);
    EXPECT_EQ(Data().dynamicHealth->lossMax, 5) << "nothing is read without data";
}

TEST_F(RemoteFixture, AForcedRequestWhileRemoteConfigurationIsOffFetchesAsAnOrdinaryOne) {
    // The JSON names one switch, and the others come from the block already held. The switch takes
    // effect through the static Blocked flag, which is shared and not part of this controller.
    service.SetServerValues({{"Firebase", R"({"remoteConfig": false})"}});
    Start();
    EXPECT_TRUE(vyr::BaseRemoteConfigFirebase::Blocked);
    EXPECT_FALSE(Data().enabledSystems->remoteConfig);
    EXPECT_TRUE(Data().enabledSystems->analytics) << "the other switches keep the default record's";
    // Twenty minutes lies between the two cache limits of 15 and 720 minutes. A forced request
    // that was honoured would raise the server fetches to 2, so a count of 1 shows that it was
    // treated as ordinary.
    clock.Advance(20.0 * 60.0);
    remote.RequestForcedUpdate();
    EXPECT_EQ(remote.Status(), RemoteDataStatus::Updated) << "the status is left as it is";
    Frames(1);
    EXPECT_EQ(remote.Status(), RemoteDataStatus::LoadedFromCache);
    EXPECT_EQ(service.ServerFetches(), 1) << "the ordinary cache age of 720 minutes";
}

TEST_F(RemoteFixture, ARequestDuringAFetchJoinsItAndEachCallbackRunsOnceWhenTheValuesArrive) {
    Start();
    // An hour is past the forced limit of 15 minutes, so the first request below starts a real
    // fetch.
    clock.Advance(3600.0);
    std::vector<std::string> calls;
    remote.RequestUpdate(true, [&calls] { calls.push_back("first"); });
    // Taken after the first request, so any increase would come from the second one. The second
    // still gets its callback, in the order of asking.
    const int fetches = service.FetchCalls();
    remote.RequestUpdate(false, [&calls] { calls.push_back("second"); });
    EXPECT_EQ(service.FetchCalls(), fetches) << "no second fetch";
    EXPECT_TRUE(calls.empty()) << "nothing before the values arrive";
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // A further request without a callback shows that the earlier two were discarded after they
    // ran.
    remote.RequestUpdate(false, {});
    Frames(1);
    EXPECT_EQ(calls.size(), 2u) << "each callback runs once";
}

TEST_F(RemoteFixture, ABadIntegerKeepsThePreviousValueAndNamesKeyTextAndType) {
    service.SetServerValues({{"RerollCost", "abc"}});
    // The capture has to exist before Start, because the bad text is parsed while the first answer
    // is being delivered.
    vyrtest::LogCapture log;
    Start();
    EXPECT_EQ(Data().rerollCost, -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[RemoteSettings] key: RerollCost, error parsing as Int32\nabc"));
}

TEST_F(RemoteFixture, KeysAreReadInOrderWithTheSwitchBlockThreeTimesAndLast) {
    Start();
    // The list is compared as a whole, so adding a key or moving a read requires a change here.
    // DynamicHealth is not in it because that key is read separately, when HandleDynamicHealth is
    // called.
    const std::vector<std::string> expected = {"Firebase",
                                               "Firebase",
                                               "RerollCost",
                                               "TimelineID",
                                               "Segment",
                                               "BonusPickup",
                                               "BonusPickupSettings",
                                               "BossRewards",
                                               "CardValues",
                                               "WaveRewards",
                                               "ABTest",
                                               "Timelines",
                                               "Lootboxes",
                                               "Firebase"};
    EXPECT_EQ(backend->keys, expected);
}

TEST_F(RemoteFixture, BlockReadsOverACopyOfTheBlockInForce) {
    Start();
    struct Case {
        const char* name;
        std::string text;
        bool hadBlock;
        bool taken;
        std::int32_t base;
        float factor;
        const char* error;
    };
    // The block in force before each read: base 30, factor 0.5 (or none).
    for (const Case& c : {
             // The first two rows send the same text and differ in their base: with a block in
             // force premiumBase stays 30, without one it is the constructor's 0. The remaining
             // rows are refused and must leave 30 and 0.5 as they were, which shows that parsing
             // does not write into the block directly.
             Case{"partial JSON keeps the other fields", R"({"premiumFactor": 2.0})", true, true, 30, 2.0f,
                  nullptr},
             Case{"without a block the constructor fills the rest", R"({"premiumFactor": 2.0})", false, true,
                  0, 2.0f, nullptr},
             Case{"empty text", "", true, false, 30, 0.5f, nullptr},
             Case{"unreadable text", "{premium", true, false, 30, 0.5f,
                  "Reading BossRewards caused exception"},
             Case{"a value of the wrong type", R"({"premiumBase": "many"})", true, false, 30, 0.5f,
                  "Reading BossRewards caused exception"},
             Case{"null where it is not allowed", "null", true, false, 30, 0.5f, nullptr},
         }) {
        SCOPED_TRACE(c.name);
        service.SetServerValues({{"BossRewards", c.text}});
        // An hour makes the cached values too old for a forced request, so the row's own text is
        // fetched.
        clock.Advance(3600.0);
        remote.RequestForcedUpdate();
        Frames(1);
        ASSERT_TRUE(remote.HasData());
        // This block is separate from the record. The forced update has already read the same key
        // into the record with its own base, so the local copy is what makes the starting values
        // known.
        std::optional<vyr::BossReward> block;
        if (c.hadBlock) {
            block.emplace();
            block->premiumBase = 30;
            block->premiumFactor = 0.5f;
        }
        // Created after the fetch, so errors from reading the same text into the record are not
        // mistaken for those of the direct read.
        vyrtest::LogCapture log;
        EXPECT_EQ(remote.ReadFromJSON("BossRewards", false, block), c.taken);
        // A refused read without a block would leave nothing to compare, so the values are checked
        // just where a block must exist.
        if (c.taken || c.hadBlock) {
            ASSERT_TRUE(block);
            EXPECT_EQ(block->premiumBase, c.base);
            EXPECT_FLOAT_EQ(block->premiumFactor, c.factor);
        }
        // A row without an expected error makes no statement about the log.
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
        }
    }
}

TEST_F(RemoteFixture, WaveRewardsTakeOnlyAFullPatternAndTheRemotePatternComesFirst) {
    const auto reward = [](double amount) {
        vyr::WaveReward r;
        r.mediumCurrency = vyr::BigValue(amount);
        return r;
    };
    const std::vector<vyr::WaveReward> fallback = {reward(1), reward(2)};
    Start();
    // The wave number wraps around the pattern length: 3 mod 2 is entry 1 of the caller's two
    // rewards, which is worth 2.
    EXPECT_EQ(remote.GetWaveReward(3, fallback)->mediumCurrency, vyr::BigValue(2.0))
        << "the default record's empty pattern leaves the caller's";

    service.SetServerValues({{"WaveRewards", R"({"set": [{"mediumCurrency": {"coreValue": 10}},
        {"mediumCurrency": {"coreValue": 20}}, {"mediumCurrency": {"coreValue": 30}}]})"}});
    clock.Advance(3600.0);
    remote.RequestForcedUpdate();
    Frames(1);
    EXPECT_EQ(remote.GetWaveReward(7, fallback)->mediumCurrency, vyr::BigValue(20.0)) << "7 mod 3 is entry 1";

    // An empty set, a null entry and a null set are all refused. The expected 20 can only come
    // from the earlier remote pattern, since the fallback would give 2 for wave 7.
    for (const char* rejected :
         {R"({"set": []})", R"({"set": [{"mediumCurrency": {"coreValue": 5}}, null]})", R"({"set": null})"}) {
        SCOPED_TRACE(rejected);
        service.SetServerValues({{"WaveRewards", rejected}});
        clock.Advance(3600.0);
        remote.RequestForcedUpdate();
        Frames(1);
        EXPECT_EQ(remote.GetWaveReward(7, fallback)->mediumCurrency, vyr::BigValue(20.0))
            << "the block stays";
    }

    // A bare null is accepted and removes the block, unlike a null set inside it. Wave 7 then
    // falls back to the caller's pattern, where 7 mod 2 is entry 1.
    service.SetServerValues({{"WaveRewards", "null"}});
    clock.Advance(3600.0);
    remote.RequestForcedUpdate();
    Frames(1);
    EXPECT_FALSE(Data().WaveRewards) << "null is allowed for this block";
    EXPECT_EQ(remote.GetWaveReward(7, fallback)->mediumCurrency, vyr::BigValue(2.0));
}

TEST_F(RemoteFixture, TimelinesRepairAShortAbandonTimeAndFailAsAWhole) {
    // A tick is 100 nanoseconds, so a second has 10,000,000 and twelve hours have 432,000,000,000.
    // The LL suffix makes the product 64 bits wide, as it would overflow a 32-bit int.
    const std::string twelveHours = std::to_string(12LL * 3600 * 10'000'000);
    service.SetServerValues({{"TimelineID", "Spring"},
                             {"Timelines", R"({"abandonAfter": {"ticks": )" + twelveHours + R"(}, "set": [
            {"name": "Starter", "timeline": {"offers": [{"ID": 0, "storeID": "A_Offer_1",
                "offer": {"hours": 24, "valueTypeA": 0}}]}},
            {"name": "Spring", "timeline": {"offers": [{"ID": 0, "storeID": "B_Offer_1", "theme": 3,
                "offer": {"hours": 24, "valueTypeA": 0}}, {"ID": 1, "storeID": "C_Offer_1",
                "offer": {"hours": 12, "valueTypeA": 0}}]}}]})"}});
    Start();
    // The short time is replaced by 31 days and the block is still accepted, in contrast to the
    // faults further down, which discard it whole.
    EXPECT_EQ(remote.AbandonAfter().Span(), std::chrono::hours(24 * 31)) << "12 hours is below a day";
    const vyr::Timeline* current = remote.CurrentTimeline();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name, "Spring");
    ASSERT_EQ(current->timeline->offers.size(), 2u);
    EXPECT_EQ(current->timeline->offers[0].theme, vyr::OfferThemes::Medium);
    EXPECT_EQ(current->timeline->offers[0].offer.hours, 24);
    EXPECT_TRUE(vyr::RemoteOfferTimelineData::CheckOrder(current->timeline->offers));

    // One capture spans both rejected texts, so the error checked after the loop may come from
    // either; the set of null is the one that produces it.
    vyrtest::LogCapture log;
    // In the first text the fault, an empty storeID, is in the timeline named Other. Spring is
    // nevertheless not replaced: its first offer stays B_Offer_1 and does not become D_Offer_1.
    for (const char* rejected :
         {R"({"set": [{"name": "Spring", "timeline": {"offers": [{"ID": 0, "storeID": "D_Offer_1"}]}},
                      {"name": "Other", "timeline": {"offers": [{"ID": 0, "storeID": ""}]}}]})",
          R"({"set": null})"}) {
        SCOPED_TRACE(rejected);
        service.SetServerValues({{"TimelineID", "Spring"}, {"Timelines", rejected}});
        clock.Advance(3600.0);
        remote.RequestForcedUpdate();
        Frames(1);
        ASSERT_NE(remote.CurrentTimeline(), nullptr);
        EXPECT_EQ(remote.CurrentTimeline()->timeline->offers[0].storeID, "B_Offer_1") << "the block stays";
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Reading Timelines caused exception"))
        << "a block without a set is an error";

    // The server sends a new ID and no timelines, so the stored set remains with Starter and
    // Spring. The lookup for Autumn finds nothing and returns null instead of falling back to
    // another timeline.
    service.SetServerValues({{"TimelineID", "Autumn"}});
    clock.Advance(3600.0);
    remote.RequestForcedUpdate();
    Frames(1);
    EXPECT_EQ(remote.CurrentTimeline(), nullptr) << "no timeline of that name";
}

TEST_F(RemoteFixture, TimelinesOfferingWhatCannotBeGrantedOrTimedAreRejected) {
    vyr::LootBoxData catalogue;
    vyr::LootboxDefinition chest;
    chest.name = "Chest";
    catalogue.generic.push_back(chest);
    // Called after the box has been added and before the catalogue is handed over, because offers
    // are checked against box names as soon as a fetch is read.
    catalogue.UpdateList();
    remote.SetLootBoxData(&catalogue);
    // The default gap is one day in ticks: 86,400 s times 10,000,000. Rows that test the gap pass
    // their own number as text.
    const auto block = [](const std::string& offers, const std::string& gap = "864000000000") {
        return R"({"set": [{"name": "Spring", "timeline": {"timeInBetween": {"ticks": )" + gap +
               R"(}, "offers": [)" + offers + "]}}]}";
    };
    const std::string good =
        R"({"ID": 0, "storeID": "B_Offer_1", "offer": {"hours": 24, "lootboxA": {"lootbox": "Chest"}}})";
    // A valid block is stored first, so that the refusals below have something to fall back on.
    service.SetServerValues({{"TimelineID", "Spring"}, {"Timelines", block(good)}});
    Start();
    ASSERT_NE(remote.CurrentTimeline(), nullptr) << "a box the catalogue knows";
    struct Case {
        const char* name;
        std::string text;
        const char* warning;
    };
    // The rows break one rule apiece and name the warning that belongs to it, so a block refused
    // for another reason does not pass.
    for (
        const Case& c : {
            Case{"a product whose confirmations never reach the timeline",
                 block(R"({"ID": 1, "storeID": "B_Offer_2", "offer": {"hours": 24, "valueTypeA": 0}})"),
                 "is sold under B_Offer_2"},
            Case{"IDs that repeat",
                 block(R"({"ID": 1, "storeID": "A_Offer_1", "offer": {"hours": 24, "valueTypeA": 0}},
                           {"ID": 1, "storeID": "C_Offer_1", "offer": {"hours": 24, "valueTypeA": 0}})"),
                 "offer IDs do not rise strictly"},
            Case{"IDs that fall",
                 block(R"({"ID": 2, "storeID": "A_Offer_1", "offer": {"hours": 24, "valueTypeA": 0}},
                           {"ID": 1, "storeID": "C_Offer_1", "offer": {"hours": 24, "valueTypeA": 0}})"),
                 "offer IDs do not rise strictly"},
            Case{"no hours",
                 block(R"({"ID": 1, "storeID": "A_Offer_1", "offer": {"hours": 0, "valueTypeA": 0}})"),
                 "has no positive hours"},
            Case{"negative hours",
                 block(R"({"ID": 1, "storeID": "A_Offer_1", "offer": {"hours": -5, "valueTypeA": 0}})"),
                 "has no positive hours"},
            Case{"no gap", block(good, "0"), "timeInBetween is not positive"},
            Case{"a negative gap", block(good, "-10"), "timeInBetween is not positive"},
            Case{
                "an unknown box of part A",
                block(
                    R"({"ID": 1, "storeID": "A_Offer_1", "offer": {"hours": 24, "lootboxA": {"lootbox": "Gone"}}})"),
                "names the unknown box 'Gone'"},
            Case{"an unknown box of part B",
                 block(R"({"ID": 1, "storeID": "A_Offer_1", "offer": {"hours": 24, "valueTypeA": 0,
                           "valueTypeB": 3, "lootboxB": {"lootbox": "Gone"}}})"),
                 "names the unknown box 'Gone'"},
        }) {
        SCOPED_TRACE(c.name);
        // A new capture per row keeps a warning from an earlier row from satisfying this one;
        // several rows expect the same text.
        vyrtest::WarningCapture warnings;
        service.SetServerValues({{"TimelineID", "Spring"}, {"Timelines", c.text}});
        clock.Advance(3600.0);
        remote.RequestForcedUpdate();
        Frames(1);
        ASSERT_NE(remote.CurrentTimeline(), nullptr);
        // The two gap rows reuse the valid offer, so their first storeID would be B_Offer_1 even
        // if they were accepted. For them the warning is what proves the refusal.
        EXPECT_EQ(remote.CurrentTimeline()->timeline->offers.front().storeID, "B_Offer_1")
            << "the block stays";
        EXPECT_TRUE(warnings.Contains(c.warning));
    }
}

TEST_F(RemoteFixture, AnAcceptedRemoteBoxIsFoundByNameAtOnce) {
    // The catalogue starts empty and the test does not update it itself, so finding the box by
    // name shows that reading the remote block also refreshed the lookup.
    vyr::LootBoxData catalogue;
    remote.SetLootBoxData(&catalogue);
    service.SetServerValues({{"Lootboxes", R"({"set": [{"name": "Remote", "dropRange": {"min": 1, "max": 2},
        "addCards": [{"card": 100100, "amount": 2}]}]})"}});
    Start();
    ASSERT_NE(catalogue.FindBox("Remote"), nullptr);
    EXPECT_EQ(remote.Boxes().size(), 1u);
}

TEST_F(RemoteFixture, DynamicHealthIsReadIntoTheRecordAndAnEmptyKeyIsNoError) {
    Start();
    vyr::DynamicHealth stage;
    // A value unlike the constructor's 5 and the remote 8, so a write into the stage's settings or
    // a read from them would be noticed.
    stage.lossMax = 3;
    {
        vyrtest::LogCapture log;
        remote.HandleDynamicHealth(&stage);
        EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << "no remote block is the normal case";
    }
    struct Case {
        const char* text;
        bool error;
        std::int32_t lossMax;
    };
    // The order matters: the first row is accepted and stores 8, and the two refused rows then
    // expect that same 8. A lossMax of 0 is readable but fails the check, while the last text
    // cannot be parsed at all.
    for (const Case& c : {Case{R"({"lossMax": 8, "percentage": {"min": 1.3, "max": 0.6}})", false, 8},
                          Case{R"({"lossMax": 0})", true, 8}, Case{"{lossMax", true, 8}}) {
        SCOPED_TRACE(c.text);
        service.SetServerValues({{"DynamicHealth", c.text}});
        clock.Advance(3600.0);
        remote.RequestForcedUpdate();
        Frames(1);
        // Opened after the frame, so the errors counted here come from HandleDynamicHealth and not
        // from the fetch.
        vyrtest::LogCapture log;
        remote.HandleDynamicHealth(&stage);
        EXPECT_EQ(log.Contains(engine::LogType::Error, "[RemoteSettings] Dynamic Health resulted in error"),
                  c.error);
        ASSERT_TRUE(Data().dynamicHealth);
        EXPECT_EQ(Data().dynamicHealth->lossMax, c.lossMax);
        EXPECT_FLOAT_EQ(Data().dynamicHealth->percentage.min, 0.6f) << "the check swaps a reversed range";
        EXPECT_EQ(Data().dynamicHealth->roundStart, 5)
            << "the constructor is the base, not the record's block";
        EXPECT_EQ(stage.lossMax, 3) << "the stage's own settings are not changed";
    }
}

TEST_F(RemoteFixture, AServicePlatformThatNeverStartsEndsTheWaitOnTheDefaults) {
    struct Case {
        const char* name;
        platform::ServicePlatform::Answer answer;
        // The silent row checks the flag after frames 1 to 49, the last time at 4.9 s and so
        // before the 5 s limit. One more frame and the closing two bring it to 5.2 s. The failed
        // check needs no such wait.
        int framesBeforeTheEnd; // of 0.1 s
    };
    for (const Case& c :
         {Case{"the dependency check fails", platform::ServicePlatform::Answer::Unavailable, 0},
          Case{"the check never answers", platform::ServicePlatform::Answer::NoAnswer, 49}}) {
        SCOPED_TRACE(c.name);
        vyrtest::AppWorld::ResetServices();
        // The answer must be chosen after the reset and before the services start, since starting
        // them runs the dependency check.
        platform::ServicePlatform::SetAnswer(c.answer);
        vyr::FirebaseCore::Initialize();
        // A new waiter per row is needed because the flag is never set back to false.
        auto& waiter = app.world.CreateGameObject("Waiter").AddComponent<Waiter>();
        waiter.StartCoroutine(waiter.Wait(remote));
        Frames(1);
        for (int i = 0; i < c.framesBeforeTheEnd; ++i) {
            EXPECT_FALSE(waiter.done);
            Frames(1);
        }
        Frames(2);
        EXPECT_TRUE(waiter.done) << "the game does not stay on the loading screen";
        EXPECT_EQ(remote.Status(), RemoteDataStatus::NotInitialized);
        EXPECT_EQ(Data().rerollCost, -1);
        EXPECT_EQ(Data().segment, "NoFirebase") << "the default record stands";
    }
}

} // namespace
