/*
 * Drives the game controller through start-up, saving, pausing, resuming, quitting and restarting,
 * and checks its clock, delayed calls and back key. A test that needs stored values writes them
 * first, since start-up reads them, and then calls Start, or Build and Frames where the steps
 * before readiness matter. Frames runs the game's updates while device.Advance moves the device
 * clock, so some tests need both. Results are read from the recorded start-up steps, the write
 * counters of the two stores, the captured log and the game's own fields.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InfoScript.h"
#include "app/MainGameScene.h"
#include "app/TopUI.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "engine/Application.h"
#include "game/GameSettings.h"
#include "game/InfoPopup.h"
#include "lib/ISaveController.h"
#include "meta/PlayerController.h"
#include "platform/DeviceClock.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vyrtest::AppWorld;

using vyrtest::frame;
using vyrtest::GameFixture;
using vyrtest::startUtcMs;

TEST_F(GameFixture, StartUpRunsInItsFixedOrder) {
    // Build leaves the start-up waiting for the ready flag. Once the flag is set, a single frame
    // must run the whole sequence.
    Build();
    Frames(2);
    EXPECT_TRUE(trace.empty()) << "nothing runs before the application controller is ready";
    appController.Initialized = true;
    Frames(1);
    // The comparison is exact, so a step added, dropped or moved fails the test. Such a change
    // needs this list adjusted with it, after checking that no step relies on one that now comes
    // later.
    const std::vector<std::string> expected = {"WaitForRemoteSettings",
                                               "ConvertOldFirstLaunchCounters",
                                               "localizationChange",
                                               "Language",
                                               "abTestController",
                                               "GameSettings.Init",
                                               "ManualStart",
                                               "Analytics.Initialize",
                                               "AttachGameController",
                                               "AdController",
                                               "UnlockFirstTower",
                                               "HandleApplaunchAnalytics",
                                               "Restart",
                                               "inputModule",
                                               "HandleOldSaveGameConversions",
                                               "DetermineFirstTimePlaying",
                                               "cardController",
                                               "boonController",
                                               "tournament",
                                               "towerStateController",
                                               "playerController",
                                               "stageController",
                                               "tutorialController",
                                               "levelManager",
                                               "globalMoneyController",
                                               "achievements",
                                               "LoadStage",
                                               "notifications",
                                               "checkForGDPR",
                                               "offerController",
                                               "autoMerge",
                                               "uiController",
                                               "additionalInitializers",
                                               "infoBox",
                                               "stashUI",
                                               "mediumCurrency",
                                               "premium",
                                               "reimbursement",
                                               "effects",
                                               "SaveCards",
                                               "onGameInit",
                                               "ResetWaveInfos",
                                               "Load",
                                               "SetBoostButtons",
                                               "PeriodicalSaveGame",
                                               "gameCamera",
                                               "StartupDone"};
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(appController.KeepLoadingScreenUp());
    ASSERT_TRUE(game->stageActive);
    EXPECT_EQ(game->stageActive->StageName(), "Stage_1");
    EXPECT_TRUE(game->DidUnlockFirstTower());
    EXPECT_FALSE(game->gameState->stageLoading);
    EXPECT_EQ(Count("start-up done"), 1);
}

TEST_F(GameFixture, AFirstInstallationCountsOneOfEverything) {
    Start();
    EXPECT_EQ(game->LaunchCount(), 1);
    EXPECT_EQ(game->RunsPlayed(), 1);
    EXPECT_EQ(game->GameCount(), 1);
    EXPECT_TRUE(game->isFirstTimePlaying);
    EXPECT_EQ(app.preferences->GetString("currentLanguage", ""), engine::Application::systemLanguage());
    game->Save();
    // The default is the opposite of the expected value, so a missing key cannot pass for a
    // written one.
    EXPECT_FALSE(app.saveGame->GetBool("FirstTimePlaying", true));
    EXPECT_EQ(app.saveGame->GetString("LastAppVersion", ""), "1.4.0");
}

class LegacyCounters : public GameFixture,
                       public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

// The stored 4 counts differently by key. Under LaunchCount it is a count and becomes 4 + 1 = 5;
// under Runs or PlayerLevel it only shows that the game was played before, so this start is the
// second. It must be written before Start, where the old counters are converted.
TEST_P(LegacyCounters, GiveTheRightLaunchCount) {
    const auto [key, launches] = GetParam();
    if (*key != '\0') {
        app.preferences->SetInt(key, 4);
    }
    Start();
    EXPECT_EQ(game->LaunchCount(), launches) << key;
}

INSTANTIATE_TEST_SUITE_P(GameFixture, LegacyCounters,
                         ::testing::Values(std::make_tuple("", 1), std::make_tuple("Runs", 2),
                                           std::make_tuple("PlayerLevel", 2),
                                           std::make_tuple("LaunchCount", 5)));

TEST_F(GameFixture, AStoredLastTimeOnlineThatIsNotAnIntegerCountsAsMissing) {
    app.saveGame->SetString("lastTimeOnline", "yesterday");
    // Capturing begins before Start because the message is logged during it. The unreadable value
    // must not stop the start-up, so the done mark is still expected.
    const vyrtest::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "last time online is unreadable"));
    EXPECT_EQ(Count("start-up done"), 1);
}

TEST_F(GameFixture, ASavedStageThatNoLongerExistsFallsBackToTheFirstStage) {
    vyr::PlayerController::PlayerState player;
    // The saved state must reach the store before Start, which picks the stage from it. An unknown
    // name has to end in a loaded stage and a logged error, not in a null stage.
    player.currentStage = "Stage_42";
    app.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, player);
    const vyrtest::LogCapture log;
    Start();
    ASSERT_TRUE(game->stageActive);
    EXPECT_EQ(game->stageActive->StageName(), "Stage_1");
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "No stage to load for Stage_42, loading Stage_1 instead"));
    EXPECT_EQ(Count("start-up done"), 1);
}

// Which saves write in which state.
struct GateCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and work only on the
    // controller passed to them.
    void (*set)(vyr::GameController&);
    bool fullSave;  // the full save runs (the save event is raised)
    bool baseSave;  // the save list, "LastAppVersion" and the stores are written (the developer block is
                    // checked by the pause path, which has its own test)
    bool timerSave; // the boost keys and "lastTimeOnline" are written
};

TEST_F(GameFixture, SavesAreGatedByTheGameState) {
    Start();
    const GateCase cases[] = {
        {"running", [](vyr::GameController&) {}, true, true, true},
        {"no state", [](vyr::GameController& g) { g.gameState.reset(); }, false, false, true},
        {"not started", [](vyr::GameController& g) { g.gameState->isStarted = false; }, false, false, true},
        {"stage loading", [](vyr::GameController& g) { g.gameState->stageLoading = true; }, false, true,
         true},
        {"save blocked", [](vyr::GameController& g) { g.blockSavegame = true; }, false, true,
         false}, // pause: own test
    };
    // A copy of the whole state, taken while the game runs normally. One case empties the optional
    // and others change its flags, so every round begins by putting this copy back.
    const std::optional<vyr::BaseGameController::GameState> started = game->gameState;
    for (const GateCase& c : cases) {
        game->gameState = started;
        game->blockSavegame = false;
        c.set(*game);
        int raised = 0;
        const auto listener = appController.onSave.AddListener([&raised] { ++raised; });
        app.saveGame->writes.clear();
        app.preferences->writes.clear();
        game->Save();
        EXPECT_EQ(raised == 1, c.fullSave) << c.name;
        EXPECT_EQ(app.saveGame->writes.count("LastAppVersion") == 1, c.fullSave) << c.name;

        app.saveGame->writes.clear();
        const int saveCalls = app.saveGame->saveCalls;
        // Called directly, this save writes even while blockSavegame is set; it is the pause path
        // that holds it back then.
        game->SaveData();
        // Both signs are needed: the version entry shows that the list was written, the higher
        // call count that the store was told to save.
        EXPECT_EQ(app.saveGame->writes.count("LastAppVersion") == 1 &&
                      app.saveGame->saveCalls == saveCalls + 1,
                  c.baseSave)
            << c.name;

        app.saveGame->writes.clear();
        game->SaveTimers();
        EXPECT_EQ(app.saveGame->writes.count("lastTimeOnline") == 1, c.timerSave) << c.name;
        EXPECT_EQ(app.preferences->writes.count("MoneyBoostTime") == 1, c.timerSave) << c.name;
        // The listener refers to raised, which ends with this round; left registered, it would
        // write to a dead variable in the next.
        appController.onSave.RemoveListener(listener);
    }
}

TEST_F(GameFixture, GoingToTheBackgroundSavesTimersBetweenTwoFullSaves) {
    Start();
    std::vector<bool> lastTimeOnlineAtFullSave;
    // Notes at each full save whether the timer save has written its key yet. False and then true
    // proves the order: full save, timers, full save.
    appController.onSave.AddListener(
        [&] { lastTimeOnlineAtFullSave.push_back(app.saveGame->HasKey("lastTimeOnline")); });
    game->timerBonusMoney = 12.5f;
    device.Advance(30.0);
    const int saveCalls = app.saveGame->saveCalls;
    app.world.SendApplicationPause(true);
    EXPECT_EQ(lastTimeOnlineAtFullSave, (std::vector<bool>{false, true}));
    EXPECT_EQ(app.saveGame->saveCalls, saveCalls + 3) << "full, base, full";
    EXPECT_FLOAT_EQ(app.preferences->GetFloat("MoneyBoostTime", 0.0f), 12.5f);
    EXPECT_EQ(app.saveGame->ReadTimestamp("lastTimeOnline", vyr::DateTime()),
              vyr::BaseGameController::CurrentTime());
}

TEST_F(GameFixture, WhileAStageLoadsThePauseStillRunsTheBaseAndTimerSaves) {
    Start();
    game->gameState->stageLoading = true;
    int raised = 0;
    appController.onSave.AddListener([&raised] { ++raised; });
    app.saveGame->writes.clear();
    const int saveCalls = app.saveGame->saveCalls;
    app.world.SendApplicationPause(true);
    EXPECT_EQ(raised, 0);
    // The one call comes from the base save. The timer save writes its keys without a save call of
    // its own, so lastTimeOnline is written although the count rises by just one.
    EXPECT_EQ(app.saveGame->saveCalls, saveCalls + 1);
    EXPECT_EQ(app.saveGame->writes.count("LastAppVersion"), 1u);
    EXPECT_EQ(app.saveGame->writes.count("lastTimeOnline"), 1u);
}

TEST_F(GameFixture, APauseDuringASaveSlotLoadWritesNothing) {
    Start();
    // Unlike a loading stage, this flag silences the whole pause. Both stores are checked, since
    // the boost timers go to the preferences and the time online to the save.
    game->blockSavegame = true;
    app.saveGame->writes.clear();
    app.preferences->writes.clear();
    const int saveCalls = app.saveGame->saveCalls;
    app.world.SendApplicationPause(true);
    EXPECT_EQ(app.saveGame->TotalWrites(), 0);
    EXPECT_EQ(app.preferences->TotalWrites(), 0);
    EXPECT_EQ(app.saveGame->saveCalls, saveCalls);
}

TEST_F(GameFixture, QuitSavesTheTimersAndTheGame) {
    Start();
    game->countExtensionBonusTowerSpeed = 3;
    // Without these five seconds, a timestamp left from start-up could pass for the one written at
    // quit.
    device.Advance(5.0);
    app.world.SendApplicationQuit();
    EXPECT_EQ(app.preferences->GetInt("TowerSpeedBoostCounter", 0), 3);
    EXPECT_EQ(app.saveGame->ReadTimestamp("lastTimeOnline", vyr::DateTime()),
              vyr::BaseGameController::CurrentTime());
    EXPECT_EQ(Count("saved"), 1);
    EXPECT_EQ(Count("quit"), 1);
}

TEST_F(GameFixture, ThePeriodicSaveComesEveryIntervalAndRecordsTheTimeOnline) {
    Start();
    Frames(99); // the shipped interval is 10 seconds
    EXPECT_EQ(Count("saved"), 0) << "the first save comes one interval after start-up";
    // After 99 frames of 0.1 seconds the game stands at 9.9 of 10 seconds. The minute passes on
    // the device clock, and two more frames cross the mark: one save is due, with no extra ones to
    // make up for the jump.
    device.Advance(60.0);
    Frames(2);
    EXPECT_EQ(Count("saved"), 1);
    EXPECT_EQ(app.saveGame->ReadTimestamp("lastTimeOnline", vyr::DateTime()),
              vyr::BaseGameController::CurrentTime());
}

TEST_F(GameFixture, OnlyTheEndOfAPauseIsLoggedAsUnpaused) {
    const vyrtest::LogCapture log;
    Start();
    // Counts the matching lines of the whole log at every call, so the expected numbers are totals
    // since before Start, not changes since the last check.
    const auto unpaused = [&log] {
        const std::vector<std::string> lines = log.Texts(engine::LogType::Log);
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("game unpaused") != std::string::npos;
        });
    };
    ASSERT_TRUE(game->IsStarted());
    EXPECT_EQ(unpaused(), 0) << "nothing was paused at start";
    game->UnpauseGame();
    EXPECT_EQ(unpaused(), 0);
    game->PauseGame();
    EXPECT_TRUE(game->IsNotRunning());
    game->UnpauseGame();
    EXPECT_FALSE(game->IsNotRunning());
    EXPECT_EQ(unpaused(), 1);
}

TEST_F(GameFixture, GameTimeRunsOnlyWhileTheGameRuns) {
    struct Case {
        const char* name;
        void (*set)(vyr::GameController&);
        bool gameTimeRuns;
        bool timeOnlineRuns;
    };
    // Game time stops in all three held states, but the time online stops only in a real pause: an
    // open information view or a tutorial step still counts as being online.
    const Case cases[] = {
        {"running", [](vyr::GameController&) {}, true, true},
        {"paused", [](vyr::GameController& g) { g.PauseGame(); }, false, false},
        {"information view", [](vyr::GameController& g) { g.OpenInfoBox(); }, false, true},
        {"tutorial step",
         [](vyr::GameController& g) {
             vyr::TutorialState state = g.tutorialController->State();
             state.currentTutorial = vyr::TutorialStage::BUY;
             g.tutorialController->SetState(state);
         },
         false, true},
    };
    Start();
    for (const Case& c : cases) {
        // Undoes what the case before left behind. A case added to the table needs its own state
        // undone here too.
        EndTutorial();
        game->UnpauseGame();
        game->CloseInfoBox();
        c.set(*game);
        const float gameTime = game->GameTime();
        const vyr::DateTime online = game->lastTimeOnlineTimestamp;
        device.Advance(1.0);
        Frames(1);
        EXPECT_EQ(game->GameTime() > gameTime, c.gameTimeRuns) << c.name;
        EXPECT_EQ(game->lastTimeOnlineTimestamp.Ticks() > online.Ticks(), c.timeOnlineRuns) << c.name;
    }
}

TEST_F(GameFixture, TheNextFrameQueueRunsEverythingOnceAndLogsFailures) {
    Start();
    std::vector<int> ran;
    game->SetCallNextFrame([&] { ran.push_back(1); });
    // An exception has to be caught for each entry, or the calls queued after it would be lost.
    // The two names turn up in the error line below, beside the exception's text.
    game->SetCallNextFrame([] { throw std::runtime_error("no card"); }, "UpdateCollection", "Collection");
    // Queues a further call while the queue is being worked through. It runs in the same frame, so
    // an entry that queues itself again would not wait for the next one.
    game->SetCallNextFrame([&] {
        ran.push_back(3);
        game->SetCallNextFrame([&] { ran.push_back(4); });
    });
    const vyrtest::LogCapture log;
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4})) << "failures do not stop the queue; late entries run too";
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "Could not execute a delayed call: UpdateCollection on Collection, due to: no card"));
    EXPECT_FALSE(game->HasPendingDelayedCalls());
    Frames(1);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(GameFixture, AReturnAfterWholeMinutesAwayCountsANewLaunch) {
    struct Case {
        double minutesAway;
        int launches;
    };
    Start();
    EndTutorial();
    int expected = game->LaunchCount();
    // The session time-out of the shipped settings is 5 minutes; 70 minutes is more, though its minutes
    // part is 10.
    for (const Case c : {Case{3.0, 0}, Case{70.0, 1}, Case{65.5, 1}}) {
        app.world.SendApplicationPause(true);
        device.Advance(c.minutesAway * 60.0);
        app.world.SendApplicationPause(false);
        // Adds up over the rounds: 3 minutes add nothing, 70 and 65.5 add one each, so the last
        // check expects two more launches than after Start.
        expected += c.launches;
        EXPECT_EQ(game->LaunchCount(), expected) << c.minutesAway;
    }
}

TEST_F(GameFixture, TheClockIgnoresAChangeOfTheSystemTime) {
    Start();
    const vyr::DateTime before = vyr::BaseGameController::CurrentTime();
    // Sets the system time back by three days, given in milliseconds. The game clock must still
    // show exactly the two seconds that pass afterwards.
    device.system -= 3 * 86'400'000LL;
    device.Advance(2.0);
    EXPECT_EQ(vyr::BaseGameController::CurrentTime().Ticks() - before.Ticks(),
              2 * vyr::DateTime::TicksPerSecond);
}

TEST_F(GameFixture, TheClockNeverReadsBehindTheLastSavedTimeOnline) {
    const vyr::DateTime later(vyr::BaseGameController::CurrentTime().Ticks() +
                                  3600 * vyr::DateTime::TicksPerSecond,
                              vyr::DateTimeKind::Utc);
    // Stands for a save made one hour ahead of the present time. It has to be in the store before
    // Start, where the clock takes it as its lower bound.
    app.saveGame->WriteTimestamp("lastTimeOnline", later);
    Start();
    const vyr::DateTime started = vyr::BaseGameController::CurrentTime();
    EXPECT_GE(started.Ticks(), later.Ticks());
    // The clock runs on from the mark: a button's short block ends, not an hour later.
    game->interactionBlocker.Block(vyr::InteractionBlockReason::GenericButtonPress, 0.5f);
    device.Advance(2.0);
    // A clock merely held at the mark would show no progress here until the device had caught up.
    EXPECT_EQ(vyr::BaseGameController::CurrentTime().Ticks() - started.Ticks(),
              2 * vyr::DateTime::TicksPerSecond);
    EXPECT_FALSE(game->interactionBlocker.Blocked());
}

TEST_F(GameFixture, AStartUpThatNeverBecomesReadyGivesUpWithAnError) {
    vyrtest::LogCapture log;
    Build();
    // The quotient is the number of frames in the time-out, cut to a whole number; one less stays
    // inside it and two more pass it. If it came to 50, the checks would follow frames 49 and 51.
    Frames(static_cast<int>(vyr::GameController::StartupReadyTimeout / frame) - 1);
    EXPECT_FALSE(engine::Application::isQuitRequested()) << "a slow start-up is given its few seconds";
    Frames(2);
    EXPECT_FALSE(game->IsStarted());
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_EQ(engine::Application::exitCode(), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "the application controller exists but never became ready"));
    EXPECT_TRUE(trace.empty());
}

TEST_F(GameFixture, CohortQueries) {
    Start();
    game->gameState->cohort = vyr::CohortType::GemsLow;
    // The match is the second entry, so the search must not end at the first; an empty list
    // matches no cohort.
    const vyr::CohortType some[] = {vyr::CohortType::GemsHigh, vyr::CohortType::GemsLow};
    EXPECT_TRUE(game->IsCohort(some));
    EXPECT_FALSE(game->IsCohort({}));
    // The reset replaces the state changed above with a fresh one, while the run counter goes on
    // from 1 to 2.
    game->Restart(true);
    EXPECT_EQ(game->Cohort(), vyr::CohortType::Control) << "a reset restart discards the state";
    EXPECT_EQ(game->RunsPlayed(), 2);
}

TEST_F(GameFixture, AResetRestartLeavesOneActiveStageAndOneSetOfWaveIcons) {
    Start();
    // Counts active icons only, because replaced ones may stay in the strip, switched off, until a
    // frame has run.
    const auto activeIcons = [this] {
        int active = 0;
        const engine::Transform& strip = *game->TopBar()->spawnNodeGroups;
        for (int i = 0; i < strip.childCount(); ++i) {
            active += strip.GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        }
        return active;
    };
    ASSERT_NE(game->TopBar(), nullptr);
    const int icons = activeIcons();
    ASSERT_GT(icons, 0);
    const auto activeStages = [this] {
        int active = 0;
        const engine::Transform& holder = game->stageController->transform();
        for (int i = 0; i < holder.childCount(); ++i) {
            const engine::GameObject& child = holder.GetChild(i)->gameObject();
            active += child.activeSelf() && child.GetComponent<vyr::StageScript>() != nullptr ? 1 : 0;
        }
        return active;
    };
    ASSERT_EQ(activeStages(), 1);
    // This reference does not keep the old stage alive: it becomes empty once the object is
    // released, which the check after the next frame relies on.
    const engine::Ref<vyr::StageScript> old = game->stageActive;
    game->Restart(true);
    // No frame has run since the restart, so the old stage must already be switched off here, even
    // if its release is still to come.
    EXPECT_EQ(activeStages(), 1);
    ASSERT_TRUE(game->stageActive);
    EXPECT_NE(game->stageActive.get(), old.get());
    EXPECT_EQ(activeIcons(), icons);
    Frames(1);
    EXPECT_FALSE(old) << "the old stage is released";
    EXPECT_EQ(activeStages(), 1);
    EXPECT_EQ(game->TopBar()->spawnNodeGroups->childCount(), icons);
}

// A page on top of the stack that counts the back presses it receives.
class BackPage : public vyr::InfoPopup {
public:
    int presses = 0;
    bool HandleBackButton() override {
        ++presses;
        return true;
    }
};

TEST_F(GameFixture, TheBackKeyReachesThePageOnlyWhenNothingIsAwaited) {
    struct Case {
        const char* name;
        vyr::AdPlacement awaited;
        int presses;
    };
    Start();
    EndTutorial();
    auto& info = app.world.CreateGameObject("Info").AddComponent<vyr::InfoScript>();
    auto& page = app.world.CreateGameObject("Page").AddComponent<BackPage>();
    // The page is marked visible and put on the stack, and the game's own box is then replaced by
    // the one holding it, so that the press reaches this page.
    page.isVisible = true;
    info.infoStack = page;
    game->infoBox = info;
    for (const Case c : {Case{"nothing awaited", vyr::AdPlacement::INVALID, 1},
                         Case{"an advertisement awaited", static_cast<vyr::AdPlacement>(0), 0}}) {
        page.presses = 0;
        game->adWaitingFor = c.awaited;
        // Sets the controller's flag without real key input. The frame clears it in both cases, so
        // a press made while an advertisement is awaited is dropped and not delivered later.
        game->backButtonPressed = true;
        Frames(1);
        EXPECT_EQ(page.presses, c.presses) << c.name;
        EXPECT_FALSE(game->backButtonPressed) << "a press lasts one frame";
    }
}

} // namespace
