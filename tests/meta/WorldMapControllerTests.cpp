/*
 * Runs the shipped world map on stores held in memory. A test first writes island and player
 * records, then opens the map, which derives its selection, unlocks and tutorial step from them.
 * Time advances in the fixture's fixed frame steps, and touches and keys go in through the event
 * system, so unlocks, pop-ups and pans play out over several frames. Results are read from the
 * live map and from the save, because some outcomes are stored before they are shown.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/AutoPlayer.h"
#include "app/WorldMapScene.h"
#include "battle/StageScript.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lib/ISaveController.h"
#include "lib/SetTextCore.h"
#include "meta/Island.h"
#include "meta/IslandPopUp.h"
#include "meta/IslandSpriteRenderer.h"
#include "meta/WorldArtSettings.h"
#include "meta/WorldCamera.h"
#include "meta/WorldController.h"
#include "meta/WorldMapController.h"
#include "meta/WorldMapTutorialUIController.h"
#include "meta/WorldUIController.h"
#include "platform/AudioToolkit.h"
#include "support/LogCapture.h"
#include "support/MemoryStore.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using vyr::BaseIsland;
using vyr::WorldMapTutorialStage;

// In seconds. Waits are rounded to whole steps, so the timings checked below are good to about a
// tenth of a second.
constexpr float Frame = 0.1f;

// The shipped world map (three worlds, Island_1 to Island_5 going up the screen) on the application
// controller's memory stores; the records a test stores first are what the map finds.
struct MapFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::WorldMapController* map = nullptr;

    MapFixture() {
        // Set before the map is built. The touch positions count on it: 540, 960 is the middle of
        // this screen.
        engine::Screen::SetResolution(1080, 1920);
        appController.gameObject().SetActive(true);
    }

    static BaseIsland::IslandState Record(bool available, bool unlocked, bool visited,
                                          bool completed = false) {
        return {available, unlocked, visited, completed};
    }
    void StoreIsland(const std::string& island, BaseIsland::IslandState state) {
        app.saveGame->SetObject(island, state);
    }
    // Has to be called before Open to have an effect on the map. The wave is stored from 0, so 0
    // reads as 1 in WaveOneBased.
    void StorePlayer(const std::string& stage, int wave = 0) {
        vyr::PlayerController::PlayerState player;
        player.currentStage = stage;
        player.wave = wave;
        app.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, player);
    }
    // Builds the map and runs frames until its late start ran.
    void Open() {
        map = &vyr::WorldMapScene::Build(VYR_CONTENT_DIR);
        // The limit of five frames makes a map that never gets ready fail the test instead of
        // hanging it.
        for (int i = 0; i < 5 && !map->initialized; ++i) {
            Frames(1);
        }
        ASSERT_TRUE(map->initialized);
    }
    // The map's two roots go, so another one can be opened.
    void Close() {
        // Fetched first, because the way to this second root leads through the map that the next
        // line destroys.
        engine::GameObject& ui = map->worldUIController->gameObject();
        engine::Object::DestroyImmediate(&map->gameObject());
        engine::Object::DestroyImmediate(&ui);
        map = nullptr;
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(Frame);
        }
    }
    // The added half rounds to the nearest step. A quotient that comes out just under 3 would
    // otherwise be cut to two frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame + 0.5f)); }
    // The name must be one on the map, since the result is a reference. EXPECT is used because
    // ASSERT works only in functions that return nothing.
    vyr::Island& IslandNamed(const std::string& name) const {
        vyr::Island* island = map->worldController->GetIsland(name);
        EXPECT_NE(island, nullptr) << name;
        return *island;
    }
    // The result holds only for the camera's present position and has to be asked for again after
    // a pan or glide.
    engine::Vector2 ScreenOf(const engine::Transform& target) const {
        const engine::Vector3 point = engine::Camera::main()->WorldToScreenPoint(target.position());
        return {point.x, point.y};
    }
    engine::EventSystem& Events() const { return *engine::EventSystem::current(); }
    // A finger down at `from`, held for `frames` frames while it moves evenly to `to`, then lifted.
    void Touch(engine::Vector2 from, engine::Vector2 to, int frames) {
        // The press gets a frame of its own, so the finger is down for one step more than the
        // count: a count of 1 means 0.2 s. In the last pass the fraction is 1 and the finger is
        // exactly at the target, which needs a count of at least 1.
        Events().Press(from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Events().MoveTo({from.x + (to.x - from.x) * static_cast<float>(i) / static_cast<float>(frames),
                             from.y + (to.y - from.y) * static_cast<float>(i) / static_cast<float>(frames)});
            Frames(1);
        }
        Events().Release();
        Frames(1);
    }
    void Tap(const engine::Transform& target) { Touch(ScreenOf(target), ScreenOf(target), 1); }
    // An unset label reads as empty text, so a comparison fails where a dereference would crash.
    static std::string TextOf(const engine::Ref<vyr::SetTextCore>& label) {
        return label ? label->gameObject().GetComponent<engine::Text>()->text() : "";
    }
    // Reads the save and not the live controller, so it shows what the next start of the map would
    // find. Without a record the defaults come back.
    vyr::PlayerController::PlayerState StoredPlayer() const {
        return app.saveGame
            ->GetObject<vyr::PlayerController::PlayerState>(vyr::PlayerController::SAVE_PlayerID)
            .value_or(vyr::PlayerController::PlayerState{});
    }
    bool SoundPlayed(const std::string& sound) const {
        const auto& played = platform::AudioToolkit::PlayedSounds();
        return std::find(played.begin(), played.end(), sound) != played.end();
    }
};

TEST_F(MapFixture, ANewIslandUnlocksOnTheClockWithTheInputLockedAndBecomesTheCurrentStage) {
    StorePlayer("Stage_1");
    StoreIsland("Island_2", Record(true, false, false));
    Open();
    const float started = engine::Time::time();
    vyr::Island& island = IslandNamed("Island_2");
    EXPECT_EQ(map->unlockingIsland.get(), &island);
    EXPECT_TRUE(map->IsLocked() && map->IsUnlocking());
    EXPECT_TRUE(app.saveGame->GetObject<BaseIsland::IslandState>("Island_2")->isUnlocked)
        << "stored as unlocked when the sequence starts";
    EXPECT_EQ(StoredPlayer().currentStage, "Stage_2") << "the new stage is stored before it is played";
    // The save already names the new stage while the selection on the map is still the old island.
    EXPECT_EQ(map->worldController->currentIsland.get(), &IslandNamed("Island_1"));

    struct Step {
        float at; // seconds after the unlock began
        bool sound;
        bool unlockedLook;
    };
    // The moments lie on both sides of two changes: the sound comes between 1.3 and 1.5 s, the
    // unlocked look and the release of the input between 1.9 and 2.1 s.
    for (const Step step : {Step{0.5f, false, false}, Step{1.3f, false, false}, Step{1.5f, true, false},
                            Step{1.9f, true, false}, Step{2.1f, true, true}}) {
        // The small allowance absorbs rounding in the summed frame times, which could otherwise
        // cost one more frame and move the check past its moment.
        while (engine::Time::time() - started < step.at - 1e-4f) {
            Frames(1);
        }
        SCOPED_TRACE(step.at);
        EXPECT_EQ(SoundPlayed("sfx_worldmap_unlock_sequence"), step.sound);
        EXPECT_EQ(island.IsUnlocked(), step.unlockedLook);
        EXPECT_EQ(island.lockSprite->activeSelf(), !step.unlockedLook);
        EXPECT_EQ(map->IsLocked(), !step.unlockedLook) << "input locked for the whole unlock";
    }
    // The first second island starts the tutorial, pointing at it.
    EXPECT_EQ(map->CurrentTutorial(), WorldMapTutorialStage::SELECTSTAGE2);
    EXPECT_EQ(map->worldUIController->worldMapTutorial->currentTarget.get(), &island.transform());
    // 1 is the stored number of SELECTSTAGE2. Tests below store 2 for the play step and 3 for a
    // finished tutorial.
    EXPECT_EQ(app.saveGame->GetInt(vyr::WorldMapController::SAVE_WorldTutorial, -1), 1);
}

TEST_F(MapFixture, FromTheSecondUnlockOnTheNewIslandsPopUpOpensOnceItsUnlockEnded) {
    StorePlayer("Stage_2");
    // With the tutorial finished, the unlock leads to the island's pop-up and not to the
    // tutorial's pointer.
    app.saveGame->SetInt(vyr::WorldMapController::SAVE_WorldTutorial, 3);
    StoreIsland("Island_2", Record(true, true, true, true));
    StoreIsland("Island_3", Record(true, false, false));
    Open();
    const vyr::IslandPopUp& popUp = *map->worldUIController->islandPopUp;
    EXPECT_EQ(map->worldController->currentIsland.get(), nullptr) << "a completed island is no selection";
    // Still inside the unlock, which takes about 2 s. The second wait brings the total to 2.8 s,
    // enough for the pop-up to open fully.
    Seconds(1.8f);
    EXPECT_FALSE(popUp.IsVisible() || popUp.IsAnimating()) << "nothing opens during the unlock";
    Seconds(1.0f);
    EXPECT_TRUE(popUp.IsVisible());
    EXPECT_EQ(popUp.currentTarget.get(), IslandNamed("Island_3").popUpSocket.get());
    EXPECT_EQ(map->worldController->currentIsland.get(), &IslandNamed("Island_3"));
    EXPECT_EQ(map->CurrentTutorial(), WorldMapTutorialStage::PLAYING) << "the tutorial is over";
    map->GoSelectedStage();
    EXPECT_EQ(StoredPlayer().currentStage, "Stage_3");
    Close();
}

TEST_F(MapFixture, InputStaysLockedUntilTheLastOfTwoUnlocksEnds) {
    StoreIsland("Island_2", Record(true, false, false));
    Open();
    Seconds(0.5f);
    // A second island starts unlocking half a second after the first.
    vyr::Island& later = IslandNamed("Island_4");
    // Island_2 is done about 2 s after opening, Island_4 about half a second later. The first
    // check, at 0.5 + 1.7 = 2.2 s, falls between the two, the second, at 2.8 s, after both. A
    // single flag cleared by whichever ends first would fail here.
    later.UnlockIsland();
    Seconds(1.7f);
    EXPECT_TRUE(IslandNamed("Island_2").IsUnlocked());
    EXPECT_TRUE(map->IsLocked()) << "the first unlock to end must not release the other's lock";
    Seconds(0.6f);
    EXPECT_TRUE(later.IsUnlocked());
    EXPECT_FALSE(map->IsLocked());
}

TEST_F(MapFixture, TouchesAreTapsPansOrNothing) {
    StorePlayer("Stage_1");
    StoreIsland("Island_2", Record(true, true, true));
    // Past the tutorial, whose steps hold the panning back.
    app.saveGame->SetInt(vyr::WorldMapController::SAVE_WorldTutorial, 3);
    // With the press frame, 9 frames make 1.0 s, which is too long, and 3 make 0.4 s, which is
    // not. The 400 pixel case is held as long as the 1.5 pixel one, so only its travel of over two
    // centimetres refuses it. Panning and selecting are judged separately: 40 pixels are past the
    // dead zone but within a centimetre, so that touch does both. Dragging left moves the camera
    // right, away from the edge it starts on.
    struct Case {
        const char* name;
        int frames;   // frames held after the press (a tenth of a second each)
        float travel; // pixels to the left (the camera starts at the left edge of the bounds)
        bool selects; // the tap selected Island_2
        bool pans;    // the camera moved while the finger was down
    };
    // 480 dots per inch: one centimetre is about 189 pixels.
    for (const Case c : {Case{"short and still", 1, 0.0f, true, false},
                         Case{"a little travel, under the dead zone", 3, 1.5f, true, false},
                         Case{"held too long", 9, 0.0f, false, false},
                         Case{"within a centimetre but past the dead zone", 2, 40.0f, true, true},
                         Case{"too far", 3, 400.0f, false, true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a newly built map, so a pan or selection from the case before does not
        // carry over.
        Open();
        Seconds(1.0f); // the opening pop-up and glide settle
        const vyr::Island& target = IslandNamed("Island_2");
        // If the island were selected already, the check after the touch would prove nothing.
        ASSERT_NE(map->worldController->currentIsland.get(), &target);
        const engine::Vector2 from = ScreenOf(target.transform());
        const engine::Vector3 before = map->worldCamera->position();
        Events().Press(from);
        Frames(1);
        for (int i = 1; i <= c.frames; ++i) {
            Events().MoveTo(
                {from.x - c.travel * static_cast<float>(i) / static_cast<float>(c.frames), from.y});
            Frames(1);
        }
        // Read while the finger is still down, because selecting an island on release can move the
        // camera as well.
        const bool panned = map->worldCamera->position().x != before.x;
        Events().Release();
        Frames(1);
        EXPECT_EQ(panned, c.pans);
        EXPECT_EQ(map->worldController->currentIsland.get() == &target, c.selects);
        Close();
    }
}

TEST_F(MapFixture, TheStoredBoundsAreTheRectangleOverTheIslands) {
    Open();
    // Has to be a copy, as the next line overwrites the member it comes from.
    const vyr::WorldMapBounds stored = map->worldController->worldMapBounds;
    map->worldController->CalculateWorldBounds();
    const vyr::WorldMapBounds& computed = map->worldController->worldMapBounds;
    // The comparison is exact, so moving an island on the outer edge of the map means the stored
    // rectangle has to be updated too.
    EXPECT_EQ(computed.left, stored.left);
    EXPECT_EQ(computed.right, stored.right);
    EXPECT_EQ(computed.bottom, stored.bottom);
    EXPECT_EQ(computed.top, stored.top);
    const vyr::WorldMapBounds empty;
    EXPECT_GT(empty.left, empty.right) << "a new rectangle is empty";
}

TEST_F(MapFixture, APanNeverLeavesTheBounds) {
    Open();
    Seconds(1.0f);
    const vyr::WorldMapBounds& bounds = map->worldController->worldMapBounds;
    // The drags follow one another without a reset, each starting where the last one left the
    // camera. They are far longer than the screen, 500 pixels per frame in the first, so the
    // limits have to hold even for big single steps.
    for (const engine::Vector2 travel : {engine::Vector2{5000.0f, 0.0f}, engine::Vector2{-5000.0f, -5000.0f},
                                         engine::Vector2{0.0f, 9000.0f}}) {
        Touch({540.0f, 960.0f}, {540.0f + travel.x, 960.0f + travel.y}, 10);
        const engine::Vector3 at = map->worldCamera->position();
        EXPECT_GE(at.x, bounds.left);
        EXPECT_LE(at.x, bounds.right);
        EXPECT_GE(at.y, bounds.bottom);
        EXPECT_LE(at.y, bounds.top);
        // Panning moves the camera across the map only; its depth must stay the same.
        EXPECT_EQ(at.z, -10.0f);
    }
}

TEST_F(MapFixture, TheBackKeyFirstReturnsToTheCurrentIslandThenEntersItsStage) {
    StorePlayer("Stage_2");
    StoreIsland("Island_2", Record(true, true, true));
    app.saveGame->SetInt(vyr::WorldMapController::SAVE_WorldTutorial, 3);
    Open();
    Seconds(1.0f);
    EXPECT_EQ(map->worldController->currentIsland.get(), &IslandNamed("Island_2"));
    // The tap changes the selection but not the current stage, so the back key still has Island_2
    // to return to.
    Tap(IslandNamed("Island_1").transform());
    Seconds(1.0f);
    ASSERT_EQ(map->worldController->currentIsland.get(), &IslandNamed("Island_1"));

    Events().PressBackKey();
    Frames(1);
    EXPECT_EQ(map->worldController->currentIsland.get(), &IslandNamed("Island_2"));
    EXPECT_TRUE(map->initialized) << "the first press only moves the selection back";
    Seconds(1.0f);
    Events().PressBackKey();
    Frames(1);
    EXPECT_FALSE(map->initialized) << "the second press enters the stage";
    EXPECT_EQ(StoredPlayer().currentStage, "Stage_2");
    EXPECT_TRUE(app.saveGame->HasKey("lastTimeOnline"));
}

TEST_F(MapFixture, TheTutorialResumesAtTheSelectionAndPointsAtIsland2) {
    struct Case {
        const char* name;
        int stored; // -1: no key
        const char* available;
    };
    for (const Case c :
         {Case{"the first unlock of another island", -1, "Island_3"},
          Case{"left during the play step", 2, nullptr}, Case{"left during the selection", 1, nullptr}}) {
        SCOPED_TRACE(c.name);
        // The save outlives Close, so the tutorial number and island records of the case before
        // have to go.
        app.saveGame->DeleteAll();
        // -1 leaves the key out altogether, which is different from storing a number for a step.
        if (c.stored >= 0) {
            app.saveGame->SetInt(vyr::WorldMapController::SAVE_WorldTutorial, c.stored);
            StoreIsland("Island_2", Record(true, true, false));
        }
        if (c.available != nullptr) {
            StoreIsland(c.available, Record(true, false, false));
        }
        Open();
        Seconds(2.5f);
        // A stored play step goes back to the selection step as well. The target is Island_2 even
        // when Island_3 is the island that was unlocked.
        EXPECT_EQ(map->CurrentTutorial(), WorldMapTutorialStage::SELECTSTAGE2);
        EXPECT_TRUE(map->IsTutorial());
        EXPECT_EQ(map->worldUIController->worldMapTutorial->currentTarget.get(),
                  &IslandNamed("Island_2").transform());
        Close();
    }
}

TEST_F(MapFixture, TheTutorialsTwoStepsEndInPlaying) {
    StoreIsland("Island_2", Record(true, false, false));
    Open();
    Seconds(2.5f);
    ASSERT_EQ(map->CurrentTutorial(), WorldMapTutorialStage::SELECTSTAGE2);
    Tap(IslandNamed("Island_2").transform());
    // Between the two steps no tutorial is active: the first ends with the tap and the second
    // begins within the next 0.3 s. A false IsTutorial therefore does not mean that the tutorial
    // is finished.
    EXPECT_FALSE(map->IsTutorial()) << "the tap that selects ends the first step";
    EXPECT_EQ(map->worldUIController->worldMapTutorial->currentTarget.get(), nullptr);
    Seconds(0.3f);
    EXPECT_EQ(map->CurrentTutorial(), WorldMapTutorialStage::PLAYSTAGE2);
    EXPECT_TRUE(map->worldUIController->islandPopUp->tutorialHand->activeSelf());
    // A tap on another island is ignored during the play step.
    Tap(IslandNamed("Island_1").transform());
    EXPECT_EQ(map->worldController->currentIsland.get(), &IslandNamed("Island_2"));
    // Entering the stage is what completes the tutorial. Leaving the map during the play step
    // instead brings it back to the selection, as the test above shows.
    map->GoSelectedStage();
    EXPECT_EQ(map->CurrentTutorial(), WorldMapTutorialStage::PLAYING);
    EXPECT_EQ(app.saveGame->GetInt(vyr::WorldMapController::SAVE_WorldTutorial, -1), 3);
    EXPECT_TRUE(app.saveGame->GetObject<BaseIsland::IslandState>("Island_2")->isVisited);
    EXPECT_EQ(StoredPlayer().currentStage, "Stage_2");
}

TEST_F(MapFixture, AVisitedIslandShowsItsRoundAndMoneyAFirstVisitNoMoney) {
    StorePlayer("Stage_1", 7);
    app.saveGame->SetInt(vyr::WorldMapController::SAVE_WorldTutorial, 3);
    StoreIsland("Island_2", Record(true, true, true));
    StoreIsland("Island_3", Record(true, true, false));
    // Kept under the stage's own name and needed before the map opens. Only Stage_2 gets one, so
    // Island_3 stays at round 8, the number from which the sum for Island_2 starts.
    vyr::StageScript::StageState endless;
    endless.endlessInvasions = 2;
    endless.wave = 5;
    endless.money = vyr::BigValue(950.0);
    app.saveGame->SetObject("Stage_2", endless);
    Open();
    Seconds(1.0f);
    const vyr::IslandPopUp& popUp = *map->worldUIController->islandPopUp;
    Tap(IslandNamed("Island_2").transform());
    Seconds(1.0f);
    EXPECT_TRUE(popUp.IsVisible());
    EXPECT_EQ(TextOf(popUp.levelText), "2");
    EXPECT_EQ(TextOf(popUp.roundText), "Round 18") << "8 + 2 x 4 + 5 - 3";
    EXPECT_TRUE(popUp.moneyText->gameObject().activeSelf());
    EXPECT_EQ(TextOf(popUp.moneyText), "Money $ 950");

    Tap(IslandNamed("Island_3").transform());
    Seconds(1.0f);
    EXPECT_TRUE(popUp.IsVisible()) << "hidden, refilled and shown again";
    EXPECT_EQ(TextOf(popUp.levelText), "3");
    EXPECT_EQ(TextOf(popUp.roundText), "Round 8");
    // The whole label object is switched off, so its text does not matter here.
    EXPECT_FALSE(popUp.moneyText->gameObject().activeSelf()) << "no money before the first visit";
}

TEST_F(MapFixture, ALockedIslandNamesTheStageBeforeItAndStaysUnselected) {
    Open();
    Seconds(1.0f);
    // A pop-up separate from islandPopUp: it tells which stage has to come first and leaves the
    // selection alone.
    const vyr::IslandPopUp& locked = *map->worldUIController->islandLocked;
    Tap(IslandNamed("Island_3").transform()); // the first island of the second world
    Seconds(1.0f);
    EXPECT_TRUE(locked.IsVisible());
    EXPECT_EQ(TextOf(locked.levelText), "2") << "the last island of the world before";
    EXPECT_EQ(locked.currentTarget.get(), IslandNamed("Island_3").popUpSocket.get());
    EXPECT_EQ(map->worldController->currentIsland.get(), nullptr)
        << "accepted without becoming the selection";
    // Going back crosses from one world into the one before, as the 2 above shows, and ends in
    // null at the very first island, which callers must expect.
    EXPECT_EQ(map->worldController->GetPreviousIsland(1, 1), nullptr)
        << "the first island of the first world";
}

TEST_F(MapFixture, ACompletedIslandIsBlockedUnlessItIsTheLast) {
    // Both islands get the same record, so only their place on the map can explain the difference.
    // The exception for the last one leaves an island to select even when all are completed.
    StoreIsland("Island_2", Record(true, true, true, true));
    StoreIsland("Island_5", Record(true, true, true, true));
    Open();
    EXPECT_TRUE(map->IsBlocked(IslandNamed("Island_2")));
    EXPECT_FALSE(map->worldController->ChangeSelection(&IslandNamed("Island_2")));
    EXPECT_FALSE(map->IsBlocked(IslandNamed("Island_5")));
    EXPECT_TRUE(map->worldController->ChangeSelection(&IslandNamed("Island_5")));
    EXPECT_EQ(map->worldController->currentIsland.get(), &IslandNamed("Island_5"));
}

TEST_F(MapFixture, AStoredStageOffTheMapCountsAsTheFirstIslandsStage) {
    // No island has this stage, so the lookup falls back to the first island and does not return
    // null.
    StorePlayer("Stage_99");
    Open();
    EXPECT_EQ(map->CurrentIsland(), &IslandNamed("Island_1"));
    EXPECT_EQ(map->worldController->currentIsland.get(), &IslandNamed("Island_1"));
    EXPECT_EQ(map->WaveOneBased(), 1);
}

// A save game whose writes fail on request.
struct FailingStore : vyrtest::MemoryStore {
    // Off at first, so that the map can open and save as usual. Only Save is affected; values can
    // still be set and read.
    bool fail = false;
    void Save() override {
        if (fail) {
            throw std::runtime_error("the disk is full");
        }
        MemoryStore::Save();
    }
};

TEST_F(MapFixture, AFailureWhileChoosingAStageIsLoggedAndTheMapStaysUsable) {
    auto& failing = app.world.CreateGameObject("FailingStore").AddComponent<FailingStore>();
    // Swapped in before the map opens. The fixture's helpers still read app.saveGame, so this test
    // looks at the live map and not at stored records.
    appController.saveGame = failing;
    Open();
    Seconds(1.0f);
    vyr::IslandPopUp& popUp = *map->worldUIController->islandPopUp;
    ASSERT_TRUE(popUp.IsVisible());
    failing.fail = true;
    {
        const vyrtest::LogCapture log;
        // Choosing a stage saves, and the exception must be caught before it reaches this call.
        // The leaving state and the loading screen have to be undone as well, or the player would
        // be stuck and the second press could not work.
        popUp.OpenLevel();
        EXPECT_TRUE(log.Contains(engine::LogType::Error,
                                 "[WorldMap] The stage could not be opened: the disk is full"));
    }
    EXPECT_TRUE(map->initialized);
    EXPECT_FALSE(map->IsLeaving());
    EXPECT_FALSE(appController.KeepLoadingScreenUp());
    failing.fail = false;
    popUp.OpenLevel();
    EXPECT_FALSE(map->initialized) << "a second press goes";
}

TEST_F(MapFixture, TheAutomaticPlayerFollowsTheTutorialToTheNewIslandsStage) {
    StorePlayer("Stage_1");
    StoreIsland("Island_2", Record(true, false, false));
    Open();
    auto& player = app.world.CreateGameObject("AutoPlayer").AddComponent<vyr::AutoPlayer>();
    player.worldMap = *map;
    Seconds(1.5f);
    // At 1.5 s the unlock of about 2 s is still running.
    EXPECT_EQ(player.MovesMade(), 0) << "it waits while the input is locked";
    // Allows up to 6 s to select the island and enter its stage, and stops as soon as the map has
    // been left.
    for (int i = 0; i < 60 && map->initialized; ++i) {
        Frames(1);
    }
    EXPECT_FALSE(map->initialized) << "it left the map";
    EXPECT_EQ(StoredPlayer().currentStage, "Stage_2");
    EXPECT_TRUE(app.saveGame->GetObject<BaseIsland::IslandState>("Island_2")->isVisited);
    EXPECT_EQ(map->CurrentTutorial(), WorldMapTutorialStage::PLAYING);
    EXPECT_EQ(player.LastMove().what, "map: play Island_2");
}

// The component is added to a bare world and no frame is run, so both getters have to manage
// without a player controller. One-based waves start at 1, so -888 cannot be mistaken for a real
// one.
TEST(WorldMapControllerTest, WithoutAPlayerRecordTheWaveAndEventCountAreTheirNeutralValues) {
    engine::World world;
    auto& map = world.CreateGameObject("Map").AddComponent<vyr::WorldMapController>();
    EXPECT_EQ(map.WaveOneBased(), -888);
    EXPECT_EQ(map.EventsPlayed(), 1);
}

} // namespace
