/*
 * Checks that the game's components load, mark and write their saved records correctly, using
 * stores held in memory that count the writes to each key. The fixture builds the application and
 * game controllers, attaches the components and initialises them, which performs their first load.
 * A change marks a record dirty, a save writes it and clears the mark, and a load replaces what is
 * in memory. Tests compare the counters to prove that clean records are not written again. One
 * table test calls the tutorial's loading function directly, without the fixture.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "app/ReimbursementController.h"
#include "economy/MediumCurrencyController.h"
#include "economy/TimelineIAP.h"
#include "meta/BonusPickupController.h"
#include "meta/ITournamentPlayer.h"
#include "meta/TournamentController.h"
#include "support/LogCapture.h"
#include "towers/AutoMergeController.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>

namespace {

using vyrtest::AppWorld;

// Supplies the player the tournament controller needs for Initialize: no tournaments played, an
// empty name, and nothing happening on completion.
struct NoTournamentPlayer : vyr::ITournamentPlayer {
    int TournamentsPlayed() const override { return 0; }
    std::string Username() const override { return {}; }
    void CompleteTournament() override {}
};

// The application controller and a game controller with every persisted component of the game.
struct PersistedFixture : ::testing::Test {
    // Must stay the first member, because appController below is initialised from it and members
    // are built in the order they are declared.
    AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    // These pointers stay null until Start has run. The objects belong to the world's game
    // objects, so the fixture never deletes them.
    vyr::TimelineIAP* timeline = nullptr;
    vyr::GameController* game = nullptr;
    vyr::TutorialController* tutorial = nullptr;
    vyr::TournamentController* tournament = nullptr;
    vyr::BonusPickupController* bonusPickup = nullptr;
    vyr::MediumCurrencyController* mediumCurrency = nullptr;
    vyr::AutoMergeController* autoMerge = nullptr;
    vyr::ReimbursementController* reimbursement = nullptr;
    NoTournamentPlayer player;

    // Called by each test rather than from SetUp, so that a test can first put records into the
    // stores for the components to find on their initial load.
    void Start() {
        engine::GameObject& timelineObject =
            app.world.CreateGameObject("Timeline", &appController.transform());
        timeline = &timelineObject.AddComponent<vyr::TimelineIAP>();
        // The timeline joins appBehaviours before the controller's object is switched on, so that
        // the controller already has it when it becomes active.
        appController.appBehaviours.push_back(timeline);
        appController.gameObject().SetActive(true);

        game = &app.MakeGameController();
        tutorial = &app.world.CreateGameObject("Tutorial").AddComponent<vyr::TutorialController>();
        tournament = &app.world.CreateGameObject("Tournament").AddComponent<vyr::TournamentController>();
        bonusPickup = &app.world.CreateGameObject("BonusPickup").AddComponent<vyr::BonusPickupController>();
        mediumCurrency =
            &app.world.CreateGameObject("MediumCurrency").AddComponent<vyr::MediumCurrencyController>();
        autoMerge = &app.world.CreateGameObject("AutoMerge").AddComponent<vyr::AutoMergeController>();
        reimbursement =
            &app.world.CreateGameObject("Reimbursement").AddComponent<vyr::ReimbursementController>();
        game->tutorialController = tutorial;
        // Initialised apart from the others because it also takes the player, which the common
        // Initialize in the loop below does not.
        tournament->Initialize(*game, player);
        // The list type is spelt out because the pointers have different classes, from which a
        // plain braced list could not deduce one element type.
        for (vyr::PersistedGameBehaviour<>* component : std::initializer_list<vyr::PersistedGameBehaviour<>*>{
                 tutorial, bonusPickup, mediumCurrency, autoMerge, reimbursement}) {
            component->Initialize(*game);
        }
    }

    // Leaves out the timeline, which belongs to the application controller and is saved through
    // it. Before Start the list holds null pointers.
    std::vector<vyr::PersistedGameBehaviour<>*> GameComponents() const {
        return {tutorial, tournament, bonusPickup, mediumCurrency, autoMerge, reimbursement};
    }

    // Components are saved one by one, then the application controller's Save makes the timeline
    // write its record. Both parts are needed to cover the full set.
    void SaveAll() {
        for (vyr::PersistedGameBehaviour<>* component : GameComponents()) {
            component->SaveData();
        }
        appController.Save();
    }
};

TEST_F(PersistedFixture, AFirstStartGivesEveryComponentANewRecordThatTheFirstSaveWritesOnce) {
    Start();
    EXPECT_EQ(tutorial->CurrentTutorial(), vyr::TutorialStage::BUY)
        << "a fresh player starts at the buying step";
    SaveAll();
    // The whole map is compared, so a write under an unexpected key fails as well as a missing
    // one. The auto merge switch is absent because it goes to the preferences.
    const std::map<std::string, int> saveGameWrites = {{"tutorial_state", 1}, {"tournaments", 1},
                                                       {"BonusPickup", 1},    {"MediumCurrency", 1},
                                                       {"Reimbursement", 1},  {"TimeLineIAP", 1}};
    EXPECT_EQ(app.saveGame->writes, saveGameWrites);
    EXPECT_EQ(app.preferences->writes, (std::map<std::string, int>{{"AutoMergePrefs", 1}}));

    SaveAll();
    EXPECT_EQ(app.saveGame->writes, saveGameWrites) << "clean records cost no write";
    EXPECT_EQ(app.preferences->TotalWrites(), 1);
}

TEST_F(PersistedFixture, ALoadedRecordIsNotWrittenAgainUntilItIsDirtied) {
    Start();
    SaveAll();
    for (vyr::PersistedGameBehaviour<>* component : GameComponents()) {
        // The tutorial answers whether it made a new record, the others whether they found one.
        EXPECT_EQ(component->LoadData(), component != tutorial) << component->Name();
        EXPECT_FALSE(component->IsStateDirty()) << component->Name();
    }
    EXPECT_TRUE(timeline->LoadData());
    // Resets the counters so that the checks below see only writes made after loading.
    app.saveGame->writes.clear();
    app.preferences->writes.clear();
    SaveAll();
    EXPECT_EQ(app.saveGame->TotalWrites(), 0);
    EXPECT_EQ(app.preferences->TotalWrites(), 0);

    // Three of the seven records are changed. The exact map expected below proves that the save
    // writes these and leaves the clean ones in the save game alone.
    bonusPickup->SetRouletteBagsRemaining(3);
    vyr::MediumCurrencyState richer;
    richer.mediumCurrency = vyr::BigValue(250.0);
    mediumCurrency->SetState(richer);
    timeline->SetNextStep(vyr::DateTime::FromParts(2024, 5, 1, 0, 0, 0, vyr::DateTimeKind::Utc));
    SaveAll();
    EXPECT_EQ(app.saveGame->writes,
              (std::map<std::string, int>{{"BonusPickup", 1}, {"MediumCurrency", 1}, {"TimeLineIAP", 1}}));
}

TEST_F(PersistedFixture, LoadingAgainDiscardsUnsavedChangesAndClearsTheFlag) {
    Start();
    SaveAll();
    bonusPickup->SetRouletteBagsRemaining(7);
    // Guards the test: if the change had not set the flag, finding it clear after the load would
    // prove nothing. The 7 is never saved, so the load brings back the stored 0.
    ASSERT_TRUE(bonusPickup->IsStateDirty());
    EXPECT_TRUE(bonusPickup->LoadData());
    EXPECT_FALSE(bonusPickup->IsStateDirty());
    EXPECT_EQ(bonusPickup->RouletteBagsRemaining(), 0);
}

TEST_F(PersistedFixture, AnUnreadableRecordBecomesANewDirtyOneAndIsKeptWhenItIsWritten) {
    // Both texts are stored before Start, so the components meet them on their first load. The log
    // capture also has to exist by then, or it would miss the error.
    app.saveGame->SetString("BonusPickup", "not a record");
    app.saveGame->SetString("MediumCurrency", "");
    const vyrtest::LogCapture log;
    Start();
    EXPECT_TRUE(bonusPickup->IsStateDirty());
    EXPECT_TRUE(mediumCurrency->IsStateDirty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "record \"BonusPickup\" could not be read"));
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "MediumCurrency")) << "an empty text is no record";
    // Still false, because nothing has been saved and the store holds the same unreadable text.
    // After SaveAll the load succeeds, and the old text remains under its own key.
    EXPECT_FALSE(bonusPickup->LoadData());
    bonusPickup->SetRouletteBagsRemaining(2);
    SaveAll();
    EXPECT_EQ(app.saveGame->GetString("BonusPickup.unreadable-1", ""), "not a record");
    EXPECT_EQ(bonusPickup->LoadData(), true);
    EXPECT_EQ(bonusPickup->RouletteBagsRemaining(), 2);
}

TEST_F(PersistedFixture, AutoMergeKeepsItsSwitchInThePreferences) {
    Start();
    SaveAll();
    EXPECT_FALSE(app.saveGame->HasKey("AutoMergePrefs"));
    ASSERT_TRUE(app.preferences->HasKey("AutoMergePrefs"));
    EXPECT_TRUE(autoMerge->AutoMergeEnabled());

    EXPECT_FALSE(autoMerge->ToggleAutoMerge());
    // The first write came from SaveAll and the second from the toggle itself, with no further
    // save. Loading afterwards returns the switched-off value, so the new state did reach the
    // store.
    EXPECT_EQ(app.preferences->writes["AutoMergePrefs"], 2) << "toggling saves the switch at once";
    EXPECT_TRUE(autoMerge->LoadData());
    EXPECT_FALSE(autoMerge->AutoMergeEnabled());
}

TEST_F(PersistedFixture, TheTimelineWritesItsRecordOnlyThroughTheSaveEvent) {
    Start();
    // Uses count because indexing the map would insert the missing key. Starting up alone writes
    // nothing for the timeline.
    EXPECT_EQ(app.saveGame->writes.count("TimeLineIAP"), 0u);
    appController.Save();
    EXPECT_EQ(app.saveGame->writes["TimeLineIAP"], 1);
}

TEST(TutorialStateLoading, ReadsTheSavedRecordElseImportsOldKeysElseStartsAtBuy) {
    using vyr::TutorialStage;
    struct Case {
        const char* name;
        std::function<void(vyrtest::MemoryStore& preferences, vyrtest::MemoryStore& saveGame)> setUp;
        bool created;
        TutorialStage step;
        bool switchTower;
    };
    // Created is true in each case here, since none of them stores a readable record. The step
    // tells the paths apart: empty stores give BUY, an unreadable record gives NONE, and old keys
    // give an imported step. The free gems key changes the result for step 17 to PLAYING6 and
    // marks the tower switch as completed.
    const Case cases[] = {
        {"nothing stored", [](auto&, auto&) {}, true, TutorialStage::BUY, false},
        {"unreadable record", [](auto&, auto& s) { s.SetString("tutorial_state", "garbage"); }, true,
         TutorialStage::NONE, false},
        {"old keys in the preferences past step 17",
         [](auto& p, auto&) { p.SetInt("TutorialStage", 17 + 1); }, true, TutorialStage::PLAYING3, false},
        {"old keys in the preferences with gems",
         [](auto& p, auto&) {
             p.SetInt("TutorialStage", 17);
             p.SetInt("UnlockedFreeGems", 1);
         },
         true, TutorialStage::PLAYING6, true},
        {"old keys in the save game stay as they are", [](auto&, auto& s) { s.SetInt("TutorialStage", 19); },
         true, TutorialStage::PLACEMENT3, false},
    };
    for (const Case& c : cases) {
        // A new world and two new stores per case keep keys set by one case out of the next.
        AppWorld app;
        engine::GameObject& stores = app.world.CreateGameObject("Stores");
        // Both stores have the same type, so the compiler will not notice if they are swapped.
        // Preferences come first in setUp and in LoadTutorialState alike.
        auto& preferences = stores.AddComponent<vyrtest::MemoryStore>();
        auto& saveGame = stores.AddComponent<vyrtest::MemoryStore>();
        c.setUp(preferences, saveGame);
        vyr::TutorialState state;
        EXPECT_EQ(vyr::TutorialController::LoadTutorialState(preferences, saveGame, state), c.created)
            << c.name;
        EXPECT_EQ(state.currentTutorial, c.step) << c.name;
        EXPECT_EQ(state.completedSwitchTower, c.switchTower) << c.name;
    }
}

} // namespace

namespace {

// Saves the flag as true, then clears it in memory only. The load must bring back true, which
// shows that clearing the flag does not count until it is saved.
TEST_F(PersistedFixture, TheTowerLossFlagIsSavedUntilPaid) {
    Start();
    SaveAll();
    reimbursement->SetReimburseTowerLoss(true);
    app.saveGame->writes.clear();
    SaveAll();
    EXPECT_EQ(app.saveGame->writes, (std::map<std::string, int>{{"Reimbursement", 1}}));
    reimbursement->SetReimburseTowerLoss(false);
    EXPECT_TRUE(reimbursement->LoadData());
    EXPECT_TRUE(reimbursement->ReimburseTowerLoss()) << "the stored flag replaces the unsaved change";
}

} // namespace
