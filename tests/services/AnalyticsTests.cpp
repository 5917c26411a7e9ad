/*
 * Checks what the game reports to app analytics, engine analytics, attribution and crash reports,
 * and when it stays silent. Most tests start a game, empty the static recorders, call one
 * reporting operation and compare the recorded events, user properties and log lines. Counters
 * live in the game's preferences and save instead, so they survive that emptying and are compared
 * as differences or running totals. Further tests cover the start-up and switching of the
 * services, and the last group follows a wave report to the remote configuration, where it asks
 * for an update.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "battle/StageScript.h"
#include "lib/BigValue.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "meta/PlayerController.h"
#include "platform/AppAnalytics.h"
#include "platform/Attribution.h"
#include "platform/CrashReports.h"
#include "platform/EngineAnalyticsService.h"
#include "platform/ServicePlatform.h"
#include "services/Analytics.h"
#include "services/AnalyticsFirebase.h"
#include "services/AnalyticsTenjin.h"
#include "services/BaseRemoteConfigFirebase.h"
#include "services/FirebaseCore.h"
#include "services/IRemoteSystem.h"
#include "services/RemoteController.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::AppAnalytics;
using vyr::AdPlacement;
using vyr::Analytics;
using vyr::AnalyticsFirebase;
using vyr::RVLogType;

// Keeps the recorded order, which the stage and wave test relies on to show that the stage event
// goes out first.
std::vector<std::string> AppEventNames() {
    std::vector<std::string> names;
    for (const auto& event : AppAnalytics::Events()) {
        names.push_back(event.name);
    }
    return names;
}

std::vector<std::string> AttributionEvents() {
    std::vector<std::string> names;
    for (const auto& event : platform::Attribution::Events()) {
        names.push_back(event.name);
    }
    return names;
}

std::vector<std::string> EngineEvents() {
    std::vector<std::string> names;
    for (const auto& event : platform::EngineAnalyticsService::Events()) {
        names.push_back(event.name);
    }
    return names;
}

// A started game with its services up; every recording starts empty.
struct AnalyticsGame : vyrtest::GameFixture {
    // The start itself reports things, such as the first wave, so the recorders are emptied after
    // it and not before.
    void SetUp() override {
        Start();
        ClearRecordings();
    }
    // The recorders are static and would carry events from one case into the next. Saved counters
    // are not touched here, so a test that needs them at zero has to delete their keys itself.
    static void ClearRecordings() {
        AppAnalytics::Reset();
        platform::Attribution::Reset();
        platform::EngineAnalyticsService::Reset();
        platform::CrashReports::Reset();
    }
    // This counter sits in the preferences and is separate from the GFB_ counters in the save,
    // which feed the user properties.
    int CountRV() const {
        return game->Preferences().GetInt(vyr::BaseGameController::SAVE_RewardedVideo_Counter, 0);
    }
    vyr::StageScript& Stage() const { return *game->stageActive; }
};

// The field countRV is the expected growth of the counter, not its total. A boostState of -1 means
// no boost, and the event then has no Boost_State parameter; 0 is sent as Initial and a higher
// number n as Extend followed by n.
struct RVCase {
    const char* name;
    RVLogType log;
    AdPlacement placement;
    int boostState;
    const char* engineLine;
    const char* event;
    AppAnalytics::Parameters parameters;
    int countRV;
};

TEST_F(AnalyticsGame, RewardedVideosGoToEverySinkByKindPlacementAndBoostState) {
    // The two sinks carry the boost state differently. For MoneyExtend with state 2 the engine
    // line ends in MoneyExtend2, while the app event keeps the placement as MoneyExtend and adds
    // Extend2 as a parameter of its own. For a start placement with state 0 the engine line gets
    // no number.
    const std::vector<RVCase> cases = {
        {"shown bag",
         RVLogType::Shown,
         AdPlacement::Moneybag,
         -1,
         "RewardedVideos:Shown:Moneybag",
         "RV_Shown",
         {{"Placement", "Moneybag"}},
         0},
        {"used start",
         RVLogType::Used,
         AdPlacement::MoneyStart,
         0,
         "RewardedVideos:Used:MoneyRV:MoneyStart",
         "RV_Used",
         {{"Placement", "MoneyStart"}, {"Boost_State", "Initial"}},
         1},
        {"used extend",
         RVLogType::Used,
         AdPlacement::MoneyExtend,
         2,
         "RewardedVideos:Used:MoneyRV:MoneyExtend2",
         "RV_Used",
         {{"Placement", "MoneyExtend"}, {"Boost_State", "Extend2"}},
         1},
        {"tower extend",
         RVLogType::Used,
         AdPlacement::TowerSpeedExtend,
         3,
         "RewardedVideos:Used:TowerSpeedRV:TowerSpeedExtend3",
         "RV_Used",
         {{"Placement", "TowerSpeedExtend"}, {"Boost_State", "Extend3"}},
         1},
        {"tower start",
         RVLogType::Used,
         AdPlacement::TowerSpeedStart,
         0,
         "RewardedVideos:Used:TowerSpeedRV:TowerSpeedStart",
         "RV_Used",
         {{"Placement", "TowerSpeedStart"}, {"Boost_State", "Initial"}},
         1},
        // A boost state on another placement keeps the plain text.
        {"lootbox with state",
         RVLogType::Used,
         AdPlacement::FreeLootbox,
         4,
         "RewardedVideos:Used:FreeLootbox",
         "RV_Used",
         {{"Placement", "FreeLootbox"}, {"Boost_State", "Extend4"}},
         1},
    };
    for (const RVCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordings();
        // The counter runs on through the cases, so only the difference tells what this one call
        // added.
        const int before = CountRV();
        vyrtest::LogCapture log;
        Analytics::LogRV(c.log, c.placement, c.boostState);
        EXPECT_EQ(log.Texts(engine::LogType::Log), std::vector<std::string>{c.engineLine});
        EXPECT_EQ(CountRV() - before, c.countRV);
        // Exactly one event is expected because the five used videos in the table stay below the
        // first used-video milestone at ten, which would add a second one.
        ASSERT_EQ(AppAnalytics::Events().size(), 1u);
        EXPECT_EQ(AppAnalytics::Events().front().name, c.event);
        EXPECT_EQ(AppAnalytics::Events().front().parameters, c.parameters);
        EXPECT_EQ(EngineEvents(), std::vector<std::string>{"RV Watched"});
    }
}

TEST_F(AnalyticsGame, AKickstartVideoIsReportedOnlyThroughItsOwnOperation) {
    vyrtest::LogCapture log;
    // The general operation has no way to name the reward, so for this placement it must do
    // nothing at all: no line, no event and no count.
    Analytics::LogRV(RVLogType::Used, AdPlacement::Kickstart, -1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(AppAnalytics::Events().empty());
    EXPECT_TRUE(platform::EngineAnalyticsService::Events().empty());
    EXPECT_EQ(CountRV(), 0);

    struct Case {
        RVLogType log;
        vyr::KickstartType reward;
        const char* line;
        const char* event;
        const char* rewardName;
    };
    // The same reward has one name in the engine line and another in the event: MONEYBOOST appears
    // as MoneyGift in the first and as Money Boost in the second. NONE still reports, with nothing
    // after the last colon and an empty reward name.
    const std::vector<Case> cases = {
        {RVLogType::Shown, vyr::KickstartType::TOWERBOOST, "RewardedVideos:Shown:Kickstart:TowerBoost",
         "RV_Shown", "Tower Boost"},
        {RVLogType::Used, vyr::KickstartType::MONEYBOOST, "RewardedVideos:Used:Kickstart:MoneyGift",
         "RV_Used", "Money Boost"},
        {RVLogType::Shown, vyr::KickstartType::TOWERS, "RewardedVideos:Shown:Kickstart:Towers", "RV_Shown",
         "Towers"},
        {RVLogType::Used, vyr::KickstartType::TOWERS, "RewardedVideos:Used:Kickstart:Towers", "RV_Used",
         "Towers"},
        {RVLogType::Used, vyr::KickstartType::NONE, "RewardedVideos:Used:Kickstart:", "RV_Used", ""},
    };
    // A running total from 1 to 5, since the saved counter isn't reset between the cases.
    int expectedCount = 0;
    for (const Case& c : cases) {
        ClearRecordings();
        log.Clear();
        Analytics::LogKickstartRV(c.log, c.reward);
        EXPECT_EQ(log.Texts(engine::LogType::Log), std::vector<std::string>{c.line});
        // Shown and used kickstart videos both count.
        EXPECT_EQ(CountRV(), ++expectedCount);
        ASSERT_EQ(AppAnalytics::Events().size(), 1u);
        EXPECT_EQ(AppAnalytics::Events().front().name, c.event);
        const AppAnalytics::Parameters parameters{{"Placement", "Kickstart"},
                                                  {"Kickstart_Reward", c.rewardName}};
        EXPECT_EQ(AppAnalytics::Events().front().parameters, parameters);
        // Here the kickstart path differs from LogRV, which also sends RV Watched to the engine
        // service.
        EXPECT_TRUE(platform::EngineAnalyticsService::Events().empty());
    }
}

TEST_F(AnalyticsGame, NineKickstartOffersAndOneWatchedVideoReachTheFirstAttributionMilestone) {
    // Shown kickstart offers add to the same counter as used videos, so nine of them bring it to
    // 9, one short of the first milestone. The used video that follows makes it 10.
    for (int i = 0; i < 9; ++i) {
        Analytics::LogKickstartRV(RVLogType::Shown, vyr::KickstartType::MONEYBOOST);
    }
    EXPECT_TRUE(AttributionEvents().empty());
    Analytics::LogRV(RVLogType::Used, AdPlacement::FreeLootbox, -1);
    EXPECT_EQ(CountRV(), 10);
    EXPECT_EQ(AttributionEvents(), std::vector<std::string>{"10_RV_shown"});
}

TEST_F(AnalyticsGame, TheAttributionMilestonesAreTenTwentyFiveFiftyAndAHundred) {
    // The values 9 and 11 surround the first milestone and 101 follows the last one. The 80 is
    // there because it is a milestone for used videos in app analytics but not for attribution.
    for (const int counter : {1, 9, 10, 11, 25, 50, 80, 100, 101}) {
        vyr::AnalyticsTenjin::OnRVShown(counter);
    }
    EXPECT_EQ(AttributionEvents(),
              (std::vector<std::string>{"10_RV_shown", "25_RV_shown", "50_RV_shown", "100_RV_shown"}));
}

TEST_F(AnalyticsGame, TheUsedVideoMilestonesIncludeEightyButNotTheOnesAfter) {
    // Runs one past a hundred, so that an extra event after the last milestone would show up in
    // the list.
    for (int used = 1; used <= 101; ++used) {
        Analytics::LogRV(RVLogType::Used, AdPlacement::FreeLootbox, -1);
    }
    std::vector<std::string> milestones;
    for (const std::string& name : AppEventNames()) {
        // The leading underscore matters: each call also sends a plain RV_Used event, which must
        // not be taken for a milestone.
        if (name.ends_with("_RV_Used")) {
            milestones.push_back(name);
        }
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{"10_RV_Used", "25_RV_Used", "50_RV_Used", "80_RV_Used",
                                                    "100_RV_Used"}));
    EXPECT_EQ(AppAnalytics::UserProperty("RV_Count"), "101");
}

TEST_F(AnalyticsGame, TheShownCounterStartsFromTheUsedOneOnlyForOrdinaryVideos) {
    for (int i = 0; i < 3; ++i) {
        Analytics::LogRV(RVLogType::Used, AdPlacement::FreeLootbox, -1);
    }
    // No shown counter is saved yet, so it starts from the three used videos and this one makes it
    // 4.
    Analytics::LogRV(RVLogType::Shown, AdPlacement::Moneybag, -1);
    EXPECT_EQ(AppAnalytics::UserProperty("RV_CountShown"), "4");

    // With the key gone the counter has to start anew. The kickstart path begins at zero and
    // reaches 1, although three used videos are still saved; starting from those would again give
    // 4.
    game->SaveGame().DeleteKey("GFB_RV_CountShown");
    Analytics::LogKickstartRV(RVLogType::Shown, vyr::KickstartType::TOWERBOOST);
    EXPECT_EQ(AppAnalytics::UserProperty("RV_CountShown"), "1");
}

TEST_F(AnalyticsGame, ASinkNotStartedOrSwitchedOffSendsNothingWhileItsCountersCount) {
    struct Case {
        const char* name;
        bool initialized;
        bool analyticsOn;
    };
    // The two cases take one condition away at a time: first the sink isn't initialized although
    // it is switched on, then it is initialized but switched off.
    for (const Case& c : {Case{"not started", false, true}, Case{"switched off", true, false}}) {
        SCOPED_TRACE(c.name);
        ClearRecordings();
        // Both cases expect a count of exactly 2, so the first one's count has to go. The stored
        // key carries the GFB_ prefix, while SavedCounter is asked without it.
        game->SaveGame().DeleteKey("GFB_RV_Count");
        vyr::FirebaseCore::EnabledSystems systems;
        systems.analytics = c.analyticsOn;
        systems.crashlytics = c.analyticsOn;
        vyr::FirebaseCore::SetSystems(systems);
        AnalyticsFirebase::Initialized = c.initialized;
        Analytics::LogRV(RVLogType::Used, AdPlacement::FreeLootbox, -1);
        Analytics::LogRV(RVLogType::Used, AdPlacement::FreeLootbox, -1);
        Analytics::LogOpenCollection();
        EXPECT_TRUE(AppAnalytics::Events().empty());
        EXPECT_EQ(AppAnalytics::UserPropertyCount(), 0u);
        // The two videos are counted although nothing was sent, so the total is right once the
        // sink works again.
        EXPECT_EQ(AnalyticsFirebase::SavedCounter("RV_Count"), 2);
    }
    // Crash keys are dropped while their collection is off.
    Analytics::LogContext();
    // The last case of the loop left the crash service switched off, and this check depends on
    // that.
    EXPECT_FALSE(platform::CrashReports::CustomKey("Store").has_value());
    // A default-built block has the services on, which ends the switched-off state before the same
    // context is logged again.
    vyr::FirebaseCore::SetSystems(vyr::FirebaseCore::EnabledSystems{});
    AnalyticsFirebase::Initialized = true;
    Analytics::LogContext();
    EXPECT_EQ(platform::CrashReports::CustomKey("Store"), "local");
    EXPECT_EQ(platform::CrashReports::CustomKey("AppID"), "tarn.well.vyr");
    EXPECT_FALSE(AppAnalytics::UserProperty("Store").has_value())
        << "crash keys are no app-analytics properties";
}

TEST_F(AnalyticsGame, AStageStartOrCompletionIsSentBeforeItsWaveEvent) {
    vyr::StageScript& stage = Stage();
    ASSERT_FALSE(stage.IsEventStage());
    // The stage of a started game may already be marked as reported. Clearing the mark makes the
    // stage event due again, so the first of the two calls sends it and the second sends only its
    // wave event.
    stage.SetLoggedStart(false);
    ASSERT_TRUE(stage.IsFirstWave());
    Analytics::LogWaveStatus(vyr::WaveProgression::Started);
    Analytics::LogWaveStatus(vyr::WaveProgression::Started);
    EXPECT_EQ(AppEventNames(),
              (std::vector<std::string>{"Progression_Stage_Started", "Progression_Wave_Started",
                                        "Progression_Wave_Started"}));
    EXPECT_TRUE(stage.LoggedStart());

    ClearRecordings();
    Analytics::LogWaveStatus(vyr::WaveProgression::Completed);
    EXPECT_EQ(AppEventNames(), std::vector<std::string>{"Progression_Wave_Completed"})
        << "not the last round";
    // Walks the wave forward until the stage says it is in its last round. The guard ends the loop
    // after 200 tries, so a stage that never gets there fails the assertion below instead of
    // hanging the run.
    for (int guard = 0; guard < 200 && !stage.IsLastRound(); ++guard) {
        game->playerController->SetWave(game->playerController->Wave() + 1);
    }
    ASSERT_TRUE(stage.IsLastRound());
    ClearRecordings();
    Analytics::LogWaveStatus(vyr::WaveProgression::Completed);
    EXPECT_EQ(AppEventNames(),
              (std::vector<std::string>{"Progression_Stage_Completed", "Progression_Wave_Completed"}));
    // The wave event is the last one because the stage completion goes out before it. For the
    // first three parameters only the names and their order are checked, since the values depend
    // on the running game.
    const auto& wave = AppAnalytics::Events().back().parameters;
    ASSERT_EQ(wave.size(), 4u);
    EXPECT_EQ(wave[0].first, "EnemyType");
    EXPECT_EQ(wave[1].first, "RoundTime");
    EXPECT_EQ(wave[2].first, "Health");
    EXPECT_EQ(wave[3],
              (std::pair<std::string, std::string>{"Stage_wave", std::to_string(stage.WaveTotalOneBased())}));
    EXPECT_EQ(AppAnalytics::UserProperty("In_Event"), "False");
    EXPECT_EQ(AppAnalytics::UserProperty("Stage"), std::to_string(stage.StageNumber()));
    // The engine's progression event carries the status by its engine name.
    ASSERT_FALSE(platform::EngineAnalyticsService::Events().empty());
    const auto& progression = platform::EngineAnalyticsService::Events().back();
    EXPECT_EQ(progression.name, "Progression");
    EXPECT_EQ(progression.parameters.front(), (std::pair<std::string, std::string>{"Status", "Complete"}));
}

TEST_F(AnalyticsGame, TheStageEnteredEventNeedsTheWorldMapAndANewStage) {
    vyr::StageScript& stage = Stage();
    stage.SetStageNumber(4);
    Analytics::LogStageLoad(stage);
    EXPECT_TRUE(AppAnalytics::Events().empty()) << "the world map was never opened";
    // The map is opened from stage 3 so that a load of stage 3 counts as going back and only stage
    // 4 counts as new.
    stage.SetStageNumber(3);
    Analytics::LogOpenWorldmap();
    EXPECT_EQ(AppEventNames(), std::vector<std::string>{"Progression_WorldMap_Opened"});
    ClearRecordings();
    Analytics::LogStageLoad(stage);
    EXPECT_TRUE(AppAnalytics::Events().empty()) << "the stage the map was opened from";
    stage.SetStageNumber(4);
    Analytics::LogStageLoad(stage);
    // The second load of the same stage must add nothing; the list below holds a single entry.
    Analytics::LogStageLoad(stage);
    EXPECT_EQ(AppEventNames(), std::vector<std::string>{"Progression_Stage_Entered"});
    EXPECT_EQ(AppAnalytics::UserProperty("Stage"), "4");
}

TEST_F(AnalyticsGame, WaveHealthIsReportedUpToWaveFiftyAndHeldWithinTheIntRange) {
    EXPECT_FALSE(Analytics::LogWaveHealth(51, vyr::BigValue(100.0)));
    EXPECT_TRUE(platform::EngineAnalyticsService::Events().empty());
    // Five billion doesn't fit into a 32-bit int, so the report holds it at 2147483647 instead of
    // letting it overflow. The next value, 1234.7, loses its fraction and goes out as 1234, not
    // rounded up.
    EXPECT_TRUE(Analytics::LogWaveHealth(50, vyr::BigValue(5'000'000'000.0)));
    EXPECT_TRUE(Analytics::LogWaveHealth(3, vyr::BigValue(1234.7)));
    const auto& sent = platform::EngineAnalyticsService::Events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "Wave50Health");
    EXPECT_EQ(sent[0].parameters, (platform::EngineAnalyticsService::Parameters{{"Health", "2147483647"}}));
    EXPECT_EQ(sent[1].name, "Wave3Health");
    EXPECT_EQ(sent[1].parameters, (platform::EngineAnalyticsService::Parameters{{"Health", "1234"}}));
}

TEST_F(AnalyticsGame, ALaunchCountsAfterMoreThanTheSessionTimeOut) {
    // The table below is built around a time-out of five minutes; with another setting its
    // expected counts would no longer hold.
    ASSERT_EQ(game->GameSettings().analytics.sessionTimeout, 5);
    const vyr::DateTime now =
        vyr::DateTime::FromUnixMilliseconds(vyrtest::startUtcMs, vyr::DateTimeKind::Utc);
    // Turns minutes into milliseconds, so 5 becomes 300000 before the start time. The LL suffix
    // makes the product 64 bits wide.
    auto minutesBefore = [&](int minutes) {
        return vyr::DateTime::FromUnixMilliseconds(vyrtest::startUtcMs - minutes * 60'000LL,
                                                   vyr::DateTimeKind::Utc);
    };
    struct Case {
        int launches;
        int minutesAway;
        int counted;
    };
    // The first launch counts even with no time away. After that the absence has to be longer than
    // five minutes: exactly 5 doesn't count and 7 does. The 62 guards against reading only the
    // minutes part of a span, which would be 2 and would miss the session.
    for (const Case c : {Case{1, 0, 1}, Case{2, 5, 0}, Case{2, 7, 1}, Case{2, 62, 1}}) {
        SCOPED_TRACE(c.minutesAway);
        const int before = AnalyticsFirebase::SavedCounter("Sessions");
        Analytics::HandleApplaunch(c.launches, now, minutesBefore(c.minutesAway));
        EXPECT_EQ(AnalyticsFirebase::SavedCounter("Sessions") - before, c.counted);
    }
    EXPECT_TRUE(AppAnalytics::Events().empty()) << "a session sends no event";
    EXPECT_FALSE(AppAnalytics::UserProperty("Sessions").has_value());
}

// The record as the game wrote it before it kept "gameTime".
struct LandedRecord {
    static constexpr const char* RecordName = "AnalyticData";
    double timePlayed = 0.0;
    template <class V>
    void Visit(V& v) {
        // The field goes by its old saved name, so one struct can both write the old record and
        // later tell whether that field is still being written.
        v("timePlayed", timePlayed);
    }
};

TEST_F(AnalyticsGame, ALandedRecordsPlayTimeIsTakenOverOnce) {
    // Replaces the record of the started game, so that the Initialize call after it reads the old
    // form.
    game->SaveGame().SetObject(Analytics::SAVE_Analytics, LandedRecord{90.5});
    Analytics::Initialize();
    ASSERT_TRUE(Analytics::Data().has_value());
    EXPECT_DOUBLE_EQ(Analytics::Data()->gameTime, 90.5);
    Analytics::LogGameTime(2.0f);
    Analytics::Save();
    const auto landed = game->SaveGame().GetObject<LandedRecord>(Analytics::SAVE_Analytics);
    EXPECT_TRUE(!landed || landed->timePlayed == 0.0) << "the old field is not written again";
    Analytics::Initialize();
    // 90.5 seconds taken over plus 2 logged make 92.5. If the old field were still read and added
    // a second time, the result would be 183.
    EXPECT_DOUBLE_EQ(Analytics::Data()->gameTime, 92.5);
}

TEST(AnalyticsFirebaseHelpers, GroupTypesByResistanceArmourAndBoss) {
    struct Case {
        vyr::TowerType resist;
        bool armoured;
        bool boss;
        const char* group;
    };
    // Boss wins over everything else, as the last row shows with a resistance and armour that are
    // both ignored. DOT and DOTPOOL share the green group. Armour adds a suffix to a resistance,
    // and a type without one becomes Normal-Armored.
    const std::vector<Case> cases = {
        {vyr::TowerType::DOT, true, false, "Resist-Green-Armored"},
        {vyr::TowerType::DOTPOOL, false, false, "Resist-Green"},
        {vyr::TowerType::SPLASH, false, false, "Resist-Purple"},
        {vyr::TowerType::SLOW, true, false, "Resist-Blue-Armored"},
        {vyr::TowerType::BARAGE, false, false, "Resist-Pink"},
        {vyr::TowerType::AB, true, false, "Armored"},
        {vyr::TowerType::AIR, false, false, "Flying"},
        {vyr::TowerType::NONE, true, false, "Normal-Armored"},
        {vyr::TowerType::DOT, true, true, "Boss"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsFirebase::GetGroupType(c.resist, c.armoured, c.boss), c.group);
    }
}

TEST(AnalyticsFirebaseHelpers, NumbersGoOutAsShortestInvariantTextAndTheRevenueRoundsHalvesToEven) {
    EXPECT_EQ(AnalyticsFirebase::NumberText(4.99), "4.99");
    EXPECT_EQ(AnalyticsFirebase::NumberText(3.0), "3");
    // The sum isn't exactly 0.3 as a double, and a text with fewer digits would read back as a
    // different number. A whole number such as 3.0 loses its decimal point.
    EXPECT_EQ(AnalyticsFirebase::NumberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_DOUBLE_EQ(AnalyticsFirebase::IsoRevenue(4.99), 3.49);
    EXPECT_EQ(AnalyticsFirebase::NumberText(AnalyticsFirebase::IsoRevenue(4.99)), "3.49");
    // The revenue is rounded to two decimals before it becomes text, so no long binary fraction
    // reaches the event.
    EXPECT_EQ(AnalyticsFirebase::NumberText(AnalyticsFirebase::IsoRevenue(19.99)), "13.99");
    EXPECT_EQ(AnalyticsFirebase::NumberText(AnalyticsFirebase::IsoRevenue(0.0)), "0");
}

TEST(AnalyticsFirebaseHelpers, AnEventStageIdOfTheWrongShapeSetsNothing) {
    vyrtest::AppWorld app;
    AnalyticsFirebase::Initialized = true;
    vyrtest::LogCapture log;
    // This id has an underscore and a number but the wrong prefix, so an error is logged and the
    // property stays unset. For a well-formed id only the part after Event_ becomes the value.
    AnalyticsFirebase::SetTimelyEventStage("EventStage_1");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Event stage name violation detected"));
    EXPECT_FALSE(AppAnalytics::UserProperty("EventStage").has_value());
    AnalyticsFirebase::SetTimelyEventStage("Event_2024-06");
    EXPECT_EQ(AppAnalytics::UserProperty("EventStage"), "2024-06");
}

// ---- the service start-up ----

TEST(FirebaseCoreStartup, BothControllersStartTheServicesOnceWithOneCrashHandler) {
    vyrtest::AppWorld app;
    vyr::FirebaseCore::Initialize();
    vyr::FirebaseCore::Initialize();
    // The second call must find the start-up already done and not ask the platform again.
    EXPECT_EQ(platform::ServicePlatform::CheckCount(), 1);
    EXPECT_TRUE(vyr::FirebaseCore::FirebaseReady());
    EXPECT_TRUE(AnalyticsFirebase::IsActive());
    EXPECT_TRUE(AppAnalytics::AnalyticsCollectionEnabled());
    vyrtest::LogCapture log;
    vyr::DevLog::LogError(nullptr, "the board lost a tower");
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);
    // A handler registered by both calls would report this one error twice, so the size is checked
    // as well as the message.
    ASSERT_EQ(platform::CrashReports::Reports().size(), 1u);
    EXPECT_EQ(platform::CrashReports::Reports().front().message, "the board lost a tower");
    EXPECT_FALSE(platform::CrashReports::Reports().front().stackTrace.empty());
}

TEST(FirebaseCoreStartup, AFailingCrashReportIsSwallowedWithoutAnotherLine) {
    vyrtest::AppWorld app;
    vyr::FirebaseCore::Initialize();
    // Failing begins only after the start-up, so the crash handler is already in place and the
    // failure happens while it reports.
    platform::CrashReports::SetFailing(true);
    vyrtest::LogCapture log;
    EXPECT_NO_THROW(vyr::DevLog::LogError(nullptr, "first"));
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(platform::CrashReports::Reports().empty());
    // An error written while a report is made does not report itself.
    platform::CrashReports::SetFailing(false);
    vyr::FirebaseCore::SetSystems(vyr::FirebaseCore::EnabledSystems{});
    vyr::DevLog::LogError(nullptr, "second");
    // The first error left no report, so this one belongs to the second error. It also shows that
    // a failed report doesn't put the handler out of use.
    EXPECT_EQ(platform::CrashReports::Reports().size(), 1u);
}

TEST(FirebaseCoreStartup, AFailedCheckStartsNothingAndSaysWhy) {
    vyrtest::AppWorld app;
    // The answer has to be set before Initialize, which is the call that asks for it.
    platform::ServicePlatform::SetAnswer(platform::ServicePlatform::Answer::Unavailable);
    vyrtest::LogCapture log;
    vyr::FirebaseCore::Initialize();
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(vyr::FirebaseCore::FirebaseReady());
    EXPECT_FALSE(AnalyticsFirebase::IsActive());
    // A sender needn't check the state itself: without a successful start the event is dropped
    // quietly.
    AnalyticsFirebase::SendEvent("Gacha_Shop_Opened");
    EXPECT_TRUE(AppAnalytics::Events().empty());
    // The crash handler is part of the start-up, so after a failed check an error is logged
    // without leaving a report.
    vyr::DevLog::LogError(nullptr, "no handler");
    EXPECT_TRUE(platform::CrashReports::Reports().empty());
}

TEST(FirebaseCoreStartup, TheSwitchBlockTurnsEachServiceOnOrOff) {
    vyrtest::AppWorld app;
    vyr::FirebaseCore::Initialize();
    vyr::FirebaseCore::EnabledSystems systems;
    systems.analytics = false;
    systems.crashlytics = false;
    systems.remoteConfig = false;
    vyr::FirebaseCore::SetSystems(systems);
    // Blocked is the reverse of the switch, so a false in the block reads as true here. The crash
    // service has no such flag and is checked through its own collection state.
    EXPECT_TRUE(AnalyticsFirebase::Blocked);
    EXPECT_TRUE(vyr::BaseRemoteConfigFirebase::Blocked);
    EXPECT_FALSE(platform::CrashReports::IsCollectionEnabled());
    vyr::FirebaseCore::SetSystems(vyr::FirebaseCore::EnabledSystems{});
    EXPECT_FALSE(AnalyticsFirebase::Blocked);
    EXPECT_FALSE(vyr::BaseRemoteConfigFirebase::Blocked);
    EXPECT_TRUE(platform::CrashReports::IsCollectionEnabled());
}

TEST(AttributionSink, ConnectsOncePerRunAndNeverAgainOnResume) {
    vyrtest::AppWorld app;
    vyr::AnalyticsTenjin::OnInitialize();
    vyr::AnalyticsTenjin::OnApplicationPause(true);
    vyr::AnalyticsTenjin::OnApplicationPause(false);
    // Neither the return from the pause nor this second start may open another connection; the
    // counts below stay at one.
    vyr::AnalyticsTenjin::OnInitialize();
    EXPECT_EQ(platform::Attribution::InstanceCount(), 1);
    EXPECT_EQ(platform::Attribution::ConnectCount(), 1);
    EXPECT_TRUE(platform::Attribution::HasKey(vyr::AnalyticsTenjin::Key()));
}

} // namespace

namespace {

// A remote-configuration backend that is ready at once and notes the updates asked of it.
class UpdateRecorder : public vyr::IRemoteSystem {
public:
    // Points at a list owned by the fixture. It has to be set before the first request, because
    // RequestUpdate writes through it without a check.
    std::vector<bool>* requests = nullptr;
    bool CanInitialize() const override { return true; }
    void Initialize(vyr::IRemoteController&) override {}
    void RequestUpdate(bool forced) override { requests->push_back(forced); }
    void ReadRemoteSettings(vyr::ReadDataTime) override {}
    vyr::RemoteDataStatus Status() const override { return vyr::RemoteDataStatus::Initialized; }
    void TimedOut() override {}
    // This getter and the ones below leave the passed value as it was, so the backend never
    // changes a setting.
    void GetMinMax(const std::string&, vyr::MinMaxFloat&) override {}
    void GetPercentage(const std::string&, vyr::Percentage&) override {}
    void GetBigValue(const std::string&, vyr::BigValue&) override {}
    void GetString(const std::string&, std::string&) override {}
    void GetInt(const std::string&, int&) override {}
    void GetFloat(const std::string&, float&) override {}
    void GetBool(const std::string&, bool&) override {}
};

// An entry in requests is one update asked of the backend, true for a forced one. The field
// waveEvent says whether the event named after wave 12 is expected.
struct WaveEventCase {
    const char* name;
    vyr::WaveProgression status;
    int playerWave;
    std::vector<bool> requests;
    bool waveEvent;
};

// The remote settings hold a wave-event record listing wave 12 for both the event and the forced update.
struct WaveEventRecord : vyrtest::GameFixture, ::testing::WithParamInterface<WaveEventCase> {
    std::vector<bool> requests;
    void SetUp() override {
        // The remote controller, its data and its backend are put in place before Build, so that
        // the game already finds them when its first stage reports a wave.
        auto& remote = app.world.CreateGameObject("Remote", &appController.transform())
                           .AddComponent<vyr::RemoteController>();
        appController.remoteSettings = remote;
        // Starts from the data already there, if any, so that only the wave-event record differs
        // from the ordinary settings.
        vyr::RemoteData data = remote.Data() != nullptr ? *remote.Data() : vyr::RemoteData{};
        data.waveEvents = vyr::remote::WaveEvent{std::vector<int>{12}, std::vector<int>{12}};
        remote.SetData(data);
        auto backend = std::make_unique<UpdateRecorder>();
        // Has to happen before the move below, which leaves this pointer empty.
        backend->requests = &requests;
        remote.SetPlatform(std::move(backend));
        Build();
        appController.Initialized = true;
        // Starting takes a number of frames; the limit turns a start that never finishes into a
        // failed assertion.
        for (int i = 0; i < 200 && !game->IsStarted(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(game->IsStarted());
        // A new game's first stage reports its first wave and asks for an ordinary update; this backend
        // never answers, so later requests join that fetch until it times out.
        EXPECT_EQ(requests, std::vector<bool>{false});
        for (int i = 0; i < 200 && remote.IsFetching(); ++i) {
            Frames(1);
        }
        ASSERT_FALSE(remote.IsFetching());
        // Drops the request made during the start, so a case sees only what its own report asked
        // for.
        requests.clear();
        AppAnalytics::Reset();
    }
};

TEST_P(WaveEventRecord, AWaveReportAsksForAnUpdateForcedOnlyForAListedWave) {
    const WaveEventCase& c = GetParam();
    // SetWave counts from zero while the record lists waves from one, so wave 12 of a case is set
    // as 11.
    game->playerController->SetWave(c.playerWave - 1);
    Analytics::LogWaveStatus(c.status);
    EXPECT_EQ(requests, c.requests);
    const std::vector<std::string> names = AppEventNames();
    // A lost wave 12 forces an update as a completed one does, but it must not send the completion
    // event.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Wave_12_Completed"), c.waveEvent ? 1 : 0);
}

// The cases cross completed and lost with a listed and an unlisted wave: the list alone decides
// whether the update is forced, and the event needs both a completion and a listed wave. The names
// become part of the test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Reports, WaveEventRecord,
    ::testing::Values(WaveEventCase{"CompletedListed", vyr::WaveProgression::Completed, 12, {true}, true},
                      WaveEventCase{"CompletedOther", vyr::WaveProgression::Completed, 11, {false}, false},
                      WaveEventCase{"LostListed", vyr::WaveProgression::Lost, 12, {true}, false},
                      WaveEventCase{"LostOther", vyr::WaveProgression::Lost, 7, {false}, false}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
