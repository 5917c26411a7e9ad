/*
 * Runs the main game scene in a simulated world, one frame at a time, and checks the state a
 * player would meet: start-up, saved progress, pages, bags, stages, prompts and the errors of a
 * bad content folder. Most cases build a StartedScene on a temporary folder, let frames pass, act
 * through the event system or a controller, and read the result back from the game's objects.
 * RunOnce plays whole program runs instead, so a save can be followed from one run into the next.
 * Services, application settings and preferences are shared by the whole process, so these helpers
 * reset the services when a run ends, and quit is sent while the world still exists. Cases about
 * bad content call Build directly and look at the error text and at the number of objects left in
 * the world.
 */
#include "app/AppController.h"
#include "app/AppControllerScene.h"
#include "app/AppTestSupport.h"
#include "app/BottomGUIController.h"
#include "app/FoldOutMenuUIController.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/MainGameScene.h"
#include "app/QuitConfirmationUI.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "app/WorldMapScene.h"
#include "battle/BossFXController.h"
#include "battle/DamageController.h"
#include "battle/EnemyController.h"
#include "battle/EnemyPool.h"
#include "battle/EventStageBossAutoSpawn.h"
#include "battle/LevelManagerScript.h"
#include "battle/NewBossUI.h"
#include "battle/PathListScript.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "battle/UI_BossFX.h"
#include "battle/WaveUIController.h"
#include "cards/AllyOverviewUI.h"
#include "cards/AllyUnlockUI.h"
#include "cards/CardComparisonUIController.h"
#include "cards/CardController.h"
#include "cards/CardInspectAnimScript.h"
#include "cards/CardOverviewUIController.h"
#include "cards/CardTexts.h"
#include "cards/CardUpgradeScreen.h"
#include "cards/CollectionUIController.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/LootboxShopOptionGiftBox.h"
#include "cards/LootboxShopSection.h"
#include "cards/SwitchCardUI.h"
#include "cards/UI_LootboxInfo.h"
#include "economy/UI_QuickShop.h"
#include "economy/UI_Shop.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/HierarchySnapshot.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LineRenderer.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/PathPointScript.h"
#include "game/SettingsLoadError.h"
#include "game/UI_LoadingScreen.h"
#include "lib/ContentCache.h"
#include "lib/GotoScene.h"
#include "lib/ISaveController.h"
#include "lib/JsonRecordReader.h"
#include "lib/Percentage.h"
#include "lib/SetTextCore.h"
#include "meta/BonusPickupController.h"
#include "meta/Island.h"
#include "meta/IslandPopUp.h"
#include "meta/MediumCurrencyBag.h"
#include "meta/MoneyBag.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/UI_AskName.h"
#include "meta/WorldController.h"
#include "meta/WorldMapButton.h"
#include "meta/WorldMapController.h"
#include "meta/WorldUIController.h"
#include "platform/Localization.h"
#include "services/CheckForGDPR.h"
#include "services/GDPRScreen.h"
#include "services/IAdController.h"
#include "services/LocalizationChange.h"
#include "services/RateUsController.h"
#include "services/RateUsStar.h"
#include "services/RequestPermissionScript.h"
#include "services/UIRateUs.h"
#include "services/UI_LoadingAd.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/UnknownFields.h"
#include "towers/BulletController.h"
#include "towers/BulletManager.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>

namespace {

// A content folder with the shipped settings and stages and no scene description yet.
void CopySettingsAndStages(const vyrtest::TempFolder& folder) {
    // The scenes folder has to exist before a caller writes its description there, because an
    // output stream creates no directories. The two copies take the files directly inside each
    // folder; without the recursive option, deeper folders would be left out.
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::filesystem::copy(std::filesystem::path(VYR_CONTENT_DIR) / "settings", folder.Path() / "settings");
    std::filesystem::copy(std::filesystem::path(VYR_CONTENT_DIR) / "stages", folder.Path() / "stages");
}

// The counters and records of a started game, read just before its quit. A game that never started
// leaves the zeros and empty strings, so a failed start shows up in the expectations of the
// caller.
struct RunResult {
    int launches = 0;
    int runs = 0;
    int games = 0;
    // Taken from the save game while the run is still going, so it is not the work of this run's
    // own quit.
    std::string lastVersion;
    std::string stageRecord;
};

// One run of the game on the data folder, as the program runs it: the game scene, some frames, quit.
RunResult RunOnce(const std::filesystem::path& folder, int frames) {
    // What an earlier run or case left in the shared services goes first. The version, the data
    // path and the preferences are then set before there is a world, because the scene reads them
    // as it starts.
    vyrtest::AppWorld::ResetServices();
    engine::Application::SetVersion("2.0.1");
    engine::Application::SetPersistentDataPath(folder.string());
    engine::PlayerPrefs::Open(folder.string());
    RunResult result;
    {
        // The inner scope ends the world before the preferences are saved and the services reset,
        // as a program's objects go before its process does.
        engine::World world;
        // The number given here is the one LoadScene takes, so LoadScene(1) below starts the game
        // scene.
        vyr::MainGameScene::Register(world.Scenes(), 1);
        vyr::AppControllerScene::Register(world.Scenes(), 2);
        vyr::WorldMapScene::Register(world.Scenes(), 3);
        world.Scenes().LoadScene(1);
        // Each step is 0.1 s, so the five frames the callers ask for are half a second of play.
        for (int i = 0; i < frames; ++i) {
            world.Step(0.1f);
        }
        const vyr::GameController* game = vyr::BaseGameController::gameController.get();
        if (game != nullptr && game->IsStarted()) {
            // The values are assigned by position, in the order the fields are declared. Swapping
            // two of the three integers in the struct would still compile and mix up the counters.
            result = {game->LaunchCount(), game->RunsPlayed(), game->GameCount(),
                      game->SaveGame().GetString("LastAppVersion", ""),
                      game->SaveGame().GetString("Stage_1", "")};
        }
        // Quit has to reach the objects while they are alive, since this is where the save game is
        // written.
        world.SendApplicationQuit();
    }
    // Preferences go to disk after the world's teardown, so anything stored during it is included,
    // and before the reset.
    engine::PlayerPrefs::Save();
    vyrtest::AppWorld::ResetServices();
    return result;
}

// Two runs share one folder. The counters go from 1 to 2 in the second run; a run that missed the
// save would count 1 again, like a new player's.
TEST(MainGameScene, ASecondRunResumesTheFirstRunsSave) {
    const vyrtest::TempFolder folder;
    const RunResult first = RunOnce(folder.Path(), 5);
    EXPECT_EQ(first.launches, 1);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(first.games, 1);
    const RunResult second = RunOnce(folder.Path(), 5);
    EXPECT_EQ(second.launches, 2);
    EXPECT_EQ(second.runs, 2);
    EXPECT_EQ(second.games, 2);
    EXPECT_EQ(second.lastVersion, "2.0.1") << "the first run's quit wrote the save game";
    EXPECT_FALSE(second.stageRecord.empty()) << "the stage's record was kept";
}

// Binary mode keeps the bytes as they are on disk, so line ends are neither translated nor hidden
// from the damage functions. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The preferences file damaged in one way; "" removes it.
using Damage = std::string (*)(std::string text);

// Keeps 40 characters counted from the line break before the entry. The searched text takes 11 of
// them, so at most 29 characters of the entry's value survive. The entry must be present, because
// the position is used without a check.
std::string CutInsideTheSaveGame(std::string text) {
    const std::size_t save = text.find("\ns Poziupw ");
    return text.substr(0, save + 40);
}

// Each damage is done to the file two good runs have left, and a third run must then start with
// the player's progress. The table's lambdas capture nothing, which is what lets them convert to
// the plain function pointer Damage.
TEST(MainGameScene, ADamagedPreferencesFileKeepsThePlayersProgress) {
    const std::vector<std::pair<const char*, Damage>> damages = {
        {"CRLF line ends",
         [](std::string text) {
             // Only the line breaks change, each growing from one byte to two; the contents of the
             // lines stay as they were.
             std::string crlf;
             for (const char c : text) {
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             }
             return crlf;
         }},
        {"no end line", [](std::string text) { return text.substr(0, text.rfind("end ")); }},
        {"a bad integer",
         [](std::string text) {
             // The bad line goes directly in front of the LaunchCount entry, so the entries after
             // it show whether reading carries on past it. The entry must be there: inserting at a
             // position that was not found throws.
             const std::size_t count = text.find("i LaunchCount ");
             return text.insert(count, "i GameCount seven\n");
         }},
        {"cut off inside the save game", CutInsideTheSaveGame},
        {"garbage", [](std::string) { return std::string("\x1f\x8b garbage"); }},
        {"removed", [](std::string) { return std::string(); }},
    };
    // The folder is made inside the loop, so no damage builds on the files or backups of the one
    // before.
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const vyrtest::TempFolder folder;
        RunOnce(folder.Path(), 5);
        const RunResult before = RunOnce(folder.Path(), 5); // two runs, so there is a backup
        // Without a record before the damage, the comparison below would hold for two empty
        // strings and prove nothing.
        ASSERT_FALSE(before.stageRecord.empty());
        const std::filesystem::path file = folder.Path() / engine::PlayerPrefsFile::FileName;
        const std::string damaged = damage(ReadText(file));
        // An empty result means that the file is to be missing, not that it is to be empty.
        if (damaged.empty()) {
            std::filesystem::remove(file);
        } else {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        }
        const vyrtest::LogCapture log;
        const RunResult after = RunOnce(folder.Path(), 5);
        // The count before the damage is 2. A run that resumes from the latest state gives 3 and
        // one that falls back by a single run gives 2; both pass, while the 1 of a new player
        // fails.
        EXPECT_GE(after.launches, before.launches) << "not a new player";
        EXPECT_EQ(after.stageRecord, before.stageRecord) << "the stage's progress was kept";
        EXPECT_EQ(after.lastVersion, "2.0.1");
    }
}

// The game scene loaded on a fresh data folder and started; quits when it goes.
struct StartedScene {
    // Without the world map, a move to it is a load that cannot happen.
    explicit StartedScene(const std::filesystem::path& folder, bool withWorldMap = true) {
        // The player's data must be in place before the scene loads. The folder is the caller's,
        // so each case declares it before the StartedScene and it is still there when the
        // destructor sends quit.
        vyrtest::PrepareConsentedPlayer(folder);
        engine::Application::SetVersion("2.0.1");
        vyr::MainGameScene::Register(world.Scenes(), 1);
        vyr::AppControllerScene::Register(world.Scenes(), 2);
        if (withWorldMap) {
            vyr::WorldMapScene::Register(world.Scenes(), 3);
        }
        world.Scenes().LoadScene(1);
        // Half a second is left for the start-up. The cases that depend on it assert IsStarted
        // themselves, so a slow or failed start stops them early.
        Frames(5);
        // The handle turns false once the game controller is destroyed, so a case can ask it after
        // a scene change without touching a dead object.
        game = vyr::BaseGameController::gameController;
    }
    // Quit runs while the world and its objects are still whole. The world is a member and is
    // destroyed after this body, so here the services are reset before the world goes, the other
    // way round from RunOnce.
    ~StartedScene() {
        world.SendApplicationQuit();
        vyrtest::AppWorld::ResetServices();
    }
    // The counts are durations in tenths of a second: Frames(10) is one second and Frames(3) is
    // 0.3 s. Changing the step would shift every wait in the cases that use this helper.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.1f);
        }
    }
    // Sets the flag directly and steps the one frame in which the game answers it. Checks made
    // right after a call therefore see the state 0.1 s after the key.
    void BackKey() {
        game->backButtonPressed = true;
        Frames(1);
    }
    // Follows the handles of the game and its interface root without a check, so it may be called
    // only while the game scene is loaded.
    vyr::InGameMenu& Menu() const { return *game->uiController->inGameMenu; }

    // Declared before the game handle, so the handle is destroyed first and does not outlive the
    // world it points into.
    engine::World world;
    engine::Ref<vyr::GameController> game;
};

// A stage's goal made Island_2 available: the map opens, the island unlocks and its stage is stored as the
// current one at once; a tap on it and "Play" load the game scene on Stage_2.
TEST(MainGameScene, TheRoadFromANewIslandOnTheMapIntoItsStage) {
    const vyrtest::TempFolder folder;
    // This case starts in the application scene and not in the game scene, so it does the set-up
    // of RunOnce itself instead of using StartedScene.
    vyrtest::AppWorld::ResetServices();
    engine::Application::SetVersion("2.0.1");
    engine::Application::SetPersistentDataPath(folder.Path().string());
    engine::PlayerPrefs::Open(folder.Path().string());
    {
        engine::World world;
        engine::Ref<vyr::WorldMapController> map;
        vyr::MainGameScene::Register(world.Scenes(), 1);
        vyr::AppControllerScene::Register(world.Scenes(), 2);
        // The callback hands out the map's controller when the scene has built it. The handle
        // stays empty until then, which is why it is asserted after the load.
        vyr::WorldMapScene::Register(world.Scenes(), 3, VYR_CONTENT_DIR,
                                     [&map](vyr::WorldMapController& built) { map = built; });
        const auto frames = [&world](int count) {
            for (int i = 0; i < count; ++i) {
                world.Step(0.1f);
            }
        };
        // The application scene comes first because it holds the save game that the next lines
        // write to.
        world.Scenes().LoadScene(2);
        frames(2);
        vyr::AppController* app = vyr::AppController::Instance();
        ASSERT_NE(app, nullptr);
        // The island's state is stored before the map is loaded, so that the map finds it already
        // available when it starts.
        app->saveGame->SetObject("Island_2", vyr::BaseIsland::IslandState{true, false, false, false});
        world.Scenes().LoadScene(vyr::WorldMapScene::Name);
        frames(3);
        ASSERT_TRUE(map && map->initialized);
        // Looked at after three frames, well before the 25 that the unlock is given, so the stored
        // stage does not depend on the animation having finished.
        EXPECT_EQ(app->saveGame->GetObject<vyr::PlayerController::PlayerState>("PlayerState")->currentStage,
                  "Stage_2");
        frames(25); // the unlock
        vyr::Island* island = map->worldController->GetIsland("Island_2");
        ASSERT_TRUE(island != nullptr && island->IsUnlocked());
        engine::EventSystem& events = *engine::EventSystem::current();
        // The island stands in the world and a tap is a point on the screen, so its position goes
        // through the map's camera; the depth is dropped.
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(island->transform().position());
        // Press and release are a frame apart, so the tap spans two frames as a finger's would.
        // The six frames after it leave the pop-up time to appear.
        events.Press({at.x, at.y});
        frames(1);
        events.Release();
        frames(6);
        const vyr::IslandPopUp& popUp = *map->worldUIController->islandPopUp;
        ASSERT_TRUE(popUp.IsVisible());
        // Takes the first button found below the pop-up, so this relies on "Play" coming before
        // any other button in its hierarchy.
        events.Click(popUp.gameObject().GetComponentInChildren<engine::Button>()->gameObject());
        vyr::GameController* game = nullptr;
        // Waits at most 100 frames, or 10 s, for the new scene. The pointer is read again after
        // each frame because the game controller appears only once the scene has loaded, and the
        // wait ends as soon as it has started.
        for (int i = 0; i < 100 && !(game != nullptr && game->IsStarted()); ++i) {
            frames(1);
            game = vyr::BaseGameController::gameController.get();
        }
        ASSERT_TRUE(game != nullptr && game->IsStarted());
        EXPECT_EQ(game->stageActive->StageName(), "Stage_2");
        EXPECT_TRUE(game->SaveGame().GetObject<vyr::BaseIsland::IslandState>("Island_2")->isVisited);
        world.SendApplicationQuit();
    }
    vyrtest::AppWorld::ResetServices();
}

// On the first stage the button is locked before its wave: a click there finds nothing to press, and the
// marks of a new island stay hidden. From the wave on, its click opens the world map.
TEST(MainGameScene, TheWorldMapButtonsClickOpensTheWorldMapOnceItIsUsable) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    vyr::WorldMapButton& button = *s.Menu().topUI->worldMapButton;
    ASSERT_TRUE(button.worldMap && button.worldMapLockedImage && button.exclamationMark && button.flair);
    // The marks are asked for while the button is locked, so their absence below is the effect of
    // the lock and not of a missing request.
    button.ShowNewlyUnlocked();
    s.Frames(2);
    EXPECT_FALSE(button.worldMap->activeSelf()) << "locked before the stage's wave";
    EXPECT_TRUE(button.worldMapLockedImage->gameObject().activeSelf());
    EXPECT_FALSE(button.exclamationMark->activeSelf() || button.flair->activeSelf())
        << "no marks while locked";
    // The click goes to the button's root object, because its usable part, worldMap, is inactive
    // while locked.
    engine::EventSystem::current()->Click(button.gameObject());
    // Four seconds is the same wait that is enough for the real move further down, so a move
    // started by this click would have shown.
    s.Frames(40);
    ASSERT_TRUE(vyr::BaseGameController::gameController) << "a locked button takes no click";

    // The wave comes from the stage itself, so the case follows a change of the content. It has to
    // be above zero, or there would be no locked time before it.
    const int wave = s.game->stageActive->WaveActivateWorldMap();
    ASSERT_GT(wave, 0);
    s.game->playerController->SetWave(wave);
    button.ShowNewlyUnlocked();
    s.Frames(1);
    ASSERT_TRUE(button.worldMap->activeInHierarchy()) << "usable from the wave on";
    EXPECT_FALSE(button.worldMapLockedImage->gameObject().activeSelf());
    EXPECT_TRUE(button.exclamationMark->activeSelf()) << "the marks stay while usable";
    // From here on the usable part is active and takes the click itself.
    engine::EventSystem::current()->Click(*button.worldMap);
    s.Frames(40);
    EXPECT_FALSE(vyr::BaseGameController::gameController) << "the game scene is gone";
    // The main camera now has to be the new scene's. Its parent is the root object that carries
    // the map scene's name, which tells it from the game's camera.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform().parent()->gameObject().Name(), vyr::WorldMapScene::Name)
        << "the map's camera";
}

// The events-unlocked hint unlocks the first stage's button before its wave and points at it; the click
// ends the hint (the events count as unlocked) before the world map opens.
TEST(MainGameScene, TheEventsUnlockedHintPointsAtTheWorldMapButtonAndItsClickEndsIt) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    vyr::WorldMapButton& button = *s.Menu().topUI->worldMapButton;
    // Held as a handle as well as a reference: the click leads to a scene change, and only the
    // handle can tell whether the controller still exists.
    const engine::Ref<vyr::TutorialController> handle = s.game->tutorialController;
    vyr::TutorialController& tutorial = *handle;
    ASSERT_TRUE(button.tutorialHand && button.focusCircle);
    EXPECT_FALSE(button.tutorialHand->gameObject().activeSelf());
    // The hint is started by hand, so the case does not have to play up to the point where the
    // game would give it.
    tutorial.StartEventsUnlocked();
    s.Frames(1);
    EXPECT_EQ(tutorial.CurrentTutorial(), vyr::TutorialStage::EVENTSUNLOCKED);
    EXPECT_TRUE(button.tutorialHand->gameObject().activeSelf());
    EXPECT_TRUE(button.focusCircle->IsVisible());
    ASSERT_TRUE(button.worldMap->activeInHierarchy()) << "usable while the hint runs";
    // Read while the hint runs, because this is the step the tutorial has to return to when the
    // hint ends.
    const vyr::TutorialStage before = tutorial.PrevTutorial();
    engine::EventSystem::current()->Click(*button.worldMap);
    // A single frame separates the two effects of the click: the hint has ended, and the scene has
    // not yet been replaced.
    s.Frames(1);
    ASSERT_TRUE(handle) << "the scene is still there a frame after the click";
    EXPECT_TRUE(tutorial.HasUnlockedEvents());
    EXPECT_EQ(tutorial.CurrentTutorial(), before) << "back to the interrupted step";
    EXPECT_FALSE(button.tutorialHand->gameObject().activeSelf());
    EXPECT_FALSE(button.focusCircle->IsVisible());
    // The move to the map needs far more than that one frame, so the rest of it is waited for
    // here.
    s.Frames(40);
    EXPECT_FALSE(vyr::BaseGameController::gameController) << "then the world map opens";
}

// Under another injected step the events-unlocked hint is refused and shows nothing: no hand, no focus frame
// on the world-map button (only the hint's own end would hide them).
TEST(MainGameScene, ARefusedEventsUnlockedHintShowsNoPointer) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    vyr::WorldMapButton& button = *s.Menu().topUI->worldMapButton;
    vyr::TutorialController& tutorial = *s.game->tutorialController;
    ASSERT_TRUE(button.tutorialHand && button.focusCircle);
    // Another step is put in first and must have been accepted. Otherwise the hint below would
    // find the way free and the case would check nothing.
    ASSERT_TRUE(tutorial.TutorialInjectStep(vyr::TutorialStage::BOSS_RETRY));
    // The call is made as usual and refused inside the tutorial controller. The step, the two
    // pointers and the unlocked flag are then checked one by one, since each could have been
    // changed before the refusal.
    tutorial.StartEventsUnlocked();
    s.Frames(1);
    EXPECT_EQ(tutorial.CurrentTutorial(), vyr::TutorialStage::BOSS_RETRY) << "the running step stays";
    EXPECT_FALSE(button.tutorialHand->gameObject().activeSelf());
    EXPECT_FALSE(button.focusCircle->IsVisible());
    EXPECT_FALSE(tutorial.HasUnlockedEvents());
}

// The subsystems reach the menu, the bars, the interface root and the screen registry through their views:
// each view must be the piece the scene built, or the subsystems' calls on it quietly do nothing.
TEST(MainGameScene, TheSubsystemsViewsReachThePiecesTheSceneBuilt) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    const vyr::IGameController& view = *s.game;
    vyr::InGameMenu& menu = s.Menu();
    // These pieces are asserted first because most of the checks below compare pointers, and two
    // nulls would count as equal.
    ASSERT_NE(s.game->TopBar(), nullptr);
    ASSERT_NE(menu.bottomGUI.get(), nullptr);
    ASSERT_NE(s.game->infoBox->ResourcedUI(), nullptr);
    // The comparisons are of addresses: a view that reached a second, equal-looking object would
    // fail here.
    EXPECT_EQ(view.uiController.context(), s.game->uiController.get());
    EXPECT_EQ(view.Menu(), &menu);
    EXPECT_EQ(view.inGameMenu.context(), &menu) << "the game controller took the interface root's menu";
    EXPECT_EQ(view.TopBar(), s.game->TopBar());
    EXPECT_EQ(menu.bottomGUI.context(), menu.bottomGUI.get());
    EXPECT_EQ(s.game->infoBox->ResourcedUIView(), s.game->infoBox->ResourcedUI());
    // The registry is also reached through a static view, which has to lead to the same object as
    // the one held by the pages.
    EXPECT_EQ(vyr::IUIResourced::uiResourced.context(), s.game->infoBox->ResourcedUIView())
        << "the registry the pages hold registered itself";
}

// Checks the resting state after the start-up in two ways: through the objects' own handles and
// flags, and through a text dump of the interface tree, which also shows where each piece hangs.
TEST(MainGameScene, TheStartUpLeavesTheTopBarShowingAndTheInformationViewClosed) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    ASSERT_TRUE(s.game->uiController && s.game->uiController->inGameMenu);
    vyr::InGameMenu& menu = s.Menu();
    ASSERT_TRUE(menu.topUI);
    EXPECT_TRUE(menu.topUI->gameObject().activeInHierarchy());
    // Both sides are raw pointers, so the bar must hold the very stage that is active and not
    // another one with the same contents.
    EXPECT_EQ(menu.topUI->stage.get(), s.game->stageActive.get()) << "the bar shows the active stage";
    ASSERT_TRUE(s.game->levelManager->towers);
    EXPECT_EQ(menu.topUI->towerController.get(), s.game->levelManager->towers.get())
        << "the boss badge weighs the board's towers";
    EXPECT_FALSE(menu.topUI->groups.empty()) << "one icon per wave of the invasion";
    EXPECT_EQ(s.game->infoBox->activeStage.get(), s.game->stageActive.get());
    EXPECT_FALSE(s.game->IsInfoView());
    EXPECT_EQ(s.game->infoBox->infoStack.get(), nullptr);
    EXPECT_FALSE(menu.foldOutMenu->IsVisible());
    EXPECT_EQ(menu.foldOutMenu->autoMerge.get(), s.game->autoMerge.get());
    EXPECT_NE(s.game->uiController->BonusUI(), nullptr) << "the boost bar the game controller feeds";
    // The dump indents two spaces per level. The line break and the spaces in the searched texts
    // therefore fix the depth as well as the name: four spaces put TopUI two levels below the
    // root.
    const std::string snapshot = engine::HierarchySnapshot::Of(s.game->uiController->gameObject());
    EXPECT_NE(snapshot.find("\n  InGameMenu rect="), std::string::npos) << snapshot;
    EXPECT_NE(snapshot.find("\n    TopUI rect="), std::string::npos) << snapshot;
    EXPECT_NE(snapshot.find("\n      QuitConfirmation (inactive)\n"), std::string::npos) << snapshot;
    EXPECT_NE(snapshot.find("\n      Blocker (inactive)\n"), std::string::npos)
        << "the fold-out menu is closed";
    // The searched text spans two lines of the dump, so the inactive mark must follow the button's
    // label directly and cannot be a mark from elsewhere in the tree.
    EXPECT_NE(
        snapshot.find(
            " text=\"Stage 1\" color=rgba(0.12, 0.13, 0.20, 1.00)\n        ExclamationMark (inactive)\n"),
        std::string::npos)
        << "the world-map button shows the first island, without a mark: " << snapshot;
}

// The world map's scene is not registered here: the move logs the load that cannot happen, takes the
// loading screen down and leaves the player on the stage, still playing.
TEST(MainGameScene, ASceneThatCannotLoadTakesTheLoadingScreenDownAndTheGameGoesOn) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path(), false);
    ASSERT_TRUE(s.game && s.game->IsStarted());
    vyr::AppController* app = vyr::BaseAppController::Instance();
    ASSERT_TRUE(app != nullptr && app->loadingScreen);
    const engine::GameObject& loading = app->loadingScreen->gameObject();
    // The start-up shows the same loading screen. It has to be down before the move, or the checks
    // after it could not tell which of the two had raised it.
    s.Frames(30);
    ASSERT_FALSE(loading.activeSelf()) << "the start-up's loading screen has gone";
    // Remembered as an address, to show later that the player is on the same stage object and not
    // on a newly loaded one.
    const vyr::StageScript* stage = s.game->stageActive.get();
    // Capturing starts here, after the start-up, so the error looked for below belongs to the
    // move.
    const vyrtest::LogCapture log;
    s.game->OpenWorldMap();
    // No frame has passed since the call, so the loading screen is raised within OpenWorldMap
    // itself and not on a later update.
    EXPECT_TRUE(loading.activeSelf()) << "the loading screen comes up first";
    s.Frames(40);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Scene 'WorldMap' couldn't be loaded"));
    EXPECT_FALSE(loading.activeSelf()) << "the loading screen went down again";
    // The request to keep the screen up has to be withdrawn as well as the screen hidden, because
    // the two are separate states.
    EXPECT_FALSE(app->KeepLoadingScreenUp());
    EXPECT_EQ(s.world.Scenes().GetActiveScene().name(), "MainGame");
    EXPECT_EQ(vyr::BaseGameController::gameController.get(), s.game.get());
    EXPECT_EQ(s.game->stageActive.get(), stage);
    EXPECT_TRUE(s.game->IsRunning());
    EXPECT_FALSE(s.game->goToScene->IsLoading()) << "a later move may try again";
}

// The lazy pages are loaded when something first pushes them. Each push is followed by a check
// with no frame between, so the loading has to happen inside the call.
TEST(MainGameScene, TheBattlesBannersAndLazyPopupsAreInTheScene) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    vyr::InGameMenu& menu = s.Menu();
    ASSERT_TRUE(menu.waveUI);
    EXPECT_FALSE(menu.waveUI->AreIndicatorsVisible()) << "no banner before a wave";
    menu.waveUI->StartWave(3);
    EXPECT_FALSE(menu.waveUI->CanContinueIndicators());
    s.game->infoBox->PushRetryBossInfo("50");
    EXPECT_TRUE(s.game->infoBox->IsScreenLoaded(vyr::LazyScreens::RetryBoss));
    s.game->infoBox->PushCreepInfo(engine::Color::white(), "Runner", "Fast");
    EXPECT_TRUE(s.game->infoBox->IsScreenLoaded(vyr::LazyScreens::EnemyInfo));
    s.game->infoBox->PushMergeInfo();
    EXPECT_TRUE(s.game->infoBox->IsScreenLoaded(vyr::LazyScreens::MergeReminder));
    s.game->infoBox->PushTowerPickupInfo();
    EXPECT_TRUE(s.game->infoBox->IsScreenLoaded(vyr::LazyScreens::NewTower));
    // The same call picks its page by the wave's resistance: AIR loads EnemyAA and AB loads
    // EnemyAB.
    for (const vyr::TowerType kind : {vyr::TowerType::AIR, vyr::TowerType::AB}) {
        vyr::WaveInfo wave;
        wave.resistance = kind;
        s.game->infoBox->PushCreepInfo(wave);
    }
    EXPECT_TRUE(s.game->infoBox->IsScreenLoaded(vyr::LazyScreens::EnemyAA));
    EXPECT_TRUE(s.game->infoBox->IsScreenLoaded(vyr::LazyScreens::EnemyAB));
}

// The application scene's wait-for-ad overlay shows its waiting text, offers its abort button after seven
// seconds, and the button tapped through the event system gives up the wait once.
TEST(MainGameScene, TheWaitForAdOverlayIsAbortedThroughItsButton) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    vyr::IAdController* ads = s.game->AdController();
    ASSERT_TRUE(ads != nullptr && ads->waitForAd);
    vyr::UI_LoadingAd& overlay = *ads->waitForAd;
    ASSERT_TRUE(overlay.textWaiting && overlay.textFailedForced && overlay.abortButton);
    // The text is checked before any wait has begun, so it comes from the scene's build and not
    // from the wait.
    EXPECT_EQ(overlay.textWaiting->text(), "Loading the video...");
    EXPECT_NE(overlay.transform().parent(), nullptr);
    int failBacks = 0;
    // The callback counts instead of setting a flag, so being called twice would show as 2.
    ads->StartWaitingForAd([&failBacks] { ++failBacks; });
    // After 0.2 s the overlay is up but the button is not offered yet.
    s.Frames(2);
    EXPECT_TRUE(overlay.textWaiting->gameObject().activeInHierarchy());
    EXPECT_FALSE(overlay.abortButton->gameObject().activeInHierarchy());
    // Together with the two frames before, 7.2 s have gone by, just past the seven seconds.
    s.Frames(70);
    ASSERT_TRUE(overlay.abortButton->gameObject().activeInHierarchy());
    engine::EventSystem::current()->Click(overlay.abortButton->gameObject());
    // One second is allowed to pass after the click, so a second call of the callback would still
    // be counted.
    s.Frames(10);
    EXPECT_EQ(failBacks, 1);
    EXPECT_FALSE(ads->IsWaitingForAd());
}

// A notice opened over the game closes through its own close button, tapped through the event system.
TEST(MainGameScene, TheMergeReminderClosesThroughItsCloseButton) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    // The page is requested as a modal and then fetched, so the pointer can be compared with the
    // top of the page stack.
    s.game->infoBox->ResourcedUI()->RequestModal(vyr::LazyScreens::MergeReminder);
    auto* page = s.game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::MergeReminder, false, false);
    ASSERT_NE(page, nullptr);
    s.Frames(120);
    ASSERT_EQ(s.game->infoBox->infoStack.get(), page) << "the reminder is the top page";
    engine::GameObject* close = nullptr;
    // The button is found by its object's name. The loop runs to the end, so the last match would
    // win if there were more than one.
    for (engine::Button* button : page->gameObject().GetComponentsInChildren<engine::Button>()) {
        close = button->Name() == "Close" ? &button->gameObject() : close;
    }
    ASSERT_NE(close, nullptr);
    engine::EventSystem::current()->Click(*close);
    s.Frames(120);
    // Compares the address alone and does not follow it, since the page may have been unloaded
    // after closing.
    EXPECT_NE(s.game->infoBox->infoStack.get(), page) << "closed";
}

// "Claim" closes the page at once; the stage takes its goal reward half a second later, after the page is
// gone.
TEST(MainGameScene, TheGoalPagesClaimHandsTheRewardToTheStageAfterThePageClosed) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    // Stacked at once: a new game's tutorial would hold a queued page back.
    s.game->infoBox->ResourcedUI()->RequestModal(vyr::LazyScreens::GoalCompleted);
    s.Frames(20);
    auto* page = s.game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::GoalCompleted, false, false);
    ASSERT_NE(page, nullptr);
    // The page may be unloaded once it has closed. The raw pointer could not show that, while the
    // handle turns false.
    const engine::Ref<vyr::InfoPopup> handle(page);
    ASSERT_EQ(s.game->infoBox->infoStack.get(), page);
    engine::GameObject* claim = nullptr;
    for (engine::Button* button : page->gameObject().GetComponentsInChildren<engine::Button>()) {
        claim = button->Name() == "Claim" ? &button->gameObject() : claim;
    }
    ASSERT_NE(claim, nullptr);
    // Counted before the claim, so the check at the end holds whatever the player already had
    // waiting.
    const int boxes = s.game->playerController->LootboxQueueCount();
    engine::EventSystem::current()->Click(*claim);
    // The reward is due after 0.5 s. These three frames reach 0.3 s, before it, and the next three
    // reach 0.6 s, after it.
    s.Frames(3);
    // Three outcomes count as closing: the page is already destroyed, its close is pending, or it
    // is no longer requested. The handle is tested first so that a destroyed page is not asked.
    EXPECT_TRUE(!handle || handle->IsClosePending() || !handle->IsRequestedOrVisible()) << "closing at once";
    EXPECT_FALSE(s.game->stageActive->state.receivedGoalChest) << "not before half a second";
    s.Frames(3);
    EXPECT_TRUE(s.game->stageActive->state.receivedGoalChest);
    // A further second gives a second reward time to arrive, so the expected count of one more box
    // also rules out a double.
    s.Frames(10);
    EXPECT_FALSE(handle && handle->IsRequestedOrVisible()) << "closed (and unloaded)";
    EXPECT_EQ(s.game->playerController->LootboxQueueCount(), boxes + 1) << "the stage-goal box, once";
}

// The name prompt through the event system: a click on the field, typing (a two-byte letter, the erase
// key), then "Confirm" stores the name as typed and closes the page.
TEST(MainGameScene, TheNamePromptTakesTypingIntoItsFieldAndConfirms) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    s.game->infoBox->ResourcedUI()->RequestModal(vyr::LazyScreens::AskUsername);
    s.Frames(20);
    auto* page = dynamic_cast<vyr::UI_AskName*>(
        s.game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::AskUsername, false, false));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->inputName);
    const engine::Ref<vyr::InfoPopup> handle(*page);
    engine::EventSystem& events = *engine::EventSystem::current();
    events.Click(page->inputName->gameObject());
    // Empties the field before typing. The twelve erases have to cover whatever name is filled in,
    // because anything left over would end up in front of the typed text.
    for (int i = 0; i < 12; ++i) {
        events.DeleteBackward();
    }
    // The accented letter is written as its two UTF-8 bytes. A hex escape takes in all hex digits
    // that follow, so it ends here only because the next letter is not one. The last letter is
    // surplus, for the erase below to remove.
    events.TypeText("J\xC3\xB6rg Anderssonx");
    events.DeleteBackward();
    s.Frames(1);
    // Checked before confirming, so an error in the typing is told apart from one in the storing.
    EXPECT_EQ(page->userName, "J\xC3\xB6rg Andersson");
    engine::GameObject* confirm = nullptr;
    for (engine::Button* button : page->gameObject().GetComponentsInChildren<engine::Button>()) {
        confirm = button->Name() == "Confirm" ? &button->gameObject() : confirm;
    }
    ASSERT_NE(confirm, nullptr);
    events.Click(*confirm);
    s.Frames(20);
    EXPECT_TRUE(s.game->playerController->HasSetUsername());
    EXPECT_EQ(s.game->playerController->Username(), "J\xC3\xB6rg Andersson");
    EXPECT_FALSE(handle && handle->IsRequestedOrVisible()) << "closed";
}

// A bag out on the field, tapped through the event system as a finger would, opens its popup.
TEST(MainGameScene, ATappedBagOpensItsPopup) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    vyr::BonusPickupController& bags = *s.game->levelManager->bonusPickupController;
    ASSERT_TRUE(bags.moneyBag);
    // A chance of 100 percent takes the luck out of the drop; at the origin the bag is in a known
    // place.
    ASSERT_TRUE(bags.TrySpawn(*bags.moneyBag, {0.0f, 0.0f, 0.0f}, vyr::Percentage(100)));
    s.Frames(2);
    // The bag lies in the world, so the game's camera gives the screen point. The position is read
    // after two frames, when the bag is out.
    const engine::Vector3 at = s.game->mainCamera->WorldToScreenPoint(bags.moneyBag->transform().position());
    engine::EventSystem::current()->Press({at.x, at.y});
    s.Frames(1);
    engine::EventSystem::current()->Release();
    s.Frames(2);
    EXPECT_TRUE(s.game->infoBox->IsScreenLoaded(vyr::LazyScreens::MoneyBagUI));
}

// A kill drops the money bag in the frame the boss is called, which closes it at once: the bag still plays
// its hide to the end (its animator had last been left at the end of an earlier hide), so the kind drops
// again on a later kill.
TEST(MainGameScene, ABagClosedInTheFrameItDroppedHidesAndItsKindDropsAgain) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    vyr::BonusPickupController& bags = *s.game->levelManager->bonusPickupController;
    ASSERT_TRUE(bags.moneyBag && bags.moneyBag->animator);
    vyr::MoneyBag& bag = *bags.moneyBag;
    // With this chance a refused spawn cannot be bad luck: it means that the bag is still in use.
    const vyr::Percentage always(100);
    ASSERT_TRUE(bags.TrySpawn(bag, {0.0f, 0.0f, 0.0f}, always));
    s.Frames(5);
    // This first drop and close is the preparation. It leaves the animator at the end of its hide,
    // which is the state the rounds below have to start from.
    bags.CloseMoneyBag();
    s.Frames(5);
    ASSERT_FALSE(bag.Shown()) << "an ordinary close hides the bag";
    for (const int round : {1, 2}) {
        ASSERT_TRUE(bags.TrySpawn(bag, {0.0f, 0.0f, 0.0f}, always)) << round;
        // No frame lies between the drop and this close, so the animator has had no update in
        // which to leave its earlier state.
        bags.CloseMoneyBag();
        s.Frames(5);
        EXPECT_FALSE(bag.Shown()) << "round " << round << ": the hide ended";
        // The state's name stays "Hiding" when the animation has run out, so it is read together
        // with Shown, which tells that the hide was finished.
        EXPECT_EQ(bag.animator->currentStateName(), "Hiding") << "at the end of the hide";
    }
    // The spawn would be refused if either round had left the bag counted as out.
    EXPECT_TRUE(bags.TrySpawn(bag, {0.0f, 0.0f, 0.0f}, always)) << "the kind drops again";
    s.Frames(5);
    EXPECT_TRUE(bag.Shown());
    EXPECT_EQ(bag.animator->currentStateName(), "Shown");
}

// A bag's show time is game time: while its own popup holds the game the bag stays out, however long the
// popup is open; once it is closed the rest of the show time runs out.
TEST(MainGameScene, ABagDoesNotRunOutWhileItsPopupHoldsTheGame) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    s.game->tutorialController->SkipAll(); // the first steps count no game time
    s.game->didShowMergeInfo = true;       // no other page comes up meanwhile
    vyr::BonusPickupController& bags = *s.game->levelManager->bonusPickupController;
    ASSERT_TRUE(bags.mediumCurrencyBag);
    vyr::MediumCurrencyBag& bag = *bags.mediumCurrencyBag;
    ASSERT_TRUE(bags.TrySpawn(bag, {0.0f, 0.0f, 0.0f}, vyr::Percentage(100)));
    // Two seconds of the bag's ten are used up here, before the popup stops the clock.
    s.Frames(20);
    const engine::Vector3 at = s.game->mainCamera->WorldToScreenPoint(bag.transform().position());
    engine::EventSystem::current()->Press({at.x, at.y});
    s.Frames(1);
    engine::EventSystem::current()->Release();
    s.Frames(2);
    ASSERT_TRUE(s.game->infoBox->IsScreenLoaded(vyr::LazyScreens::MediumCurrencyBagUI));
    ASSERT_TRUE(s.game->IsInfoView());
    // Read with the popup already open. The equality after 150 more frames then shows that the
    // clock stood still and did not merely slow down.
    const float gameTime = s.game->GameTime();
    s.Frames(150);
    EXPECT_TRUE(bag.Shown()) << "15 s with the popup open";
    EXPECT_FLOAT_EQ(s.game->GameTime(), gameTime) << "the page holds the game";
    s.BackKey();
    // Leaves the loop in the first frame without a page, at most 2 s later, so that little of the
    // bag's remaining time is spent on closing.
    for (int frame = 0; frame < 20 && s.game->IsInfoView(); ++frame) {
        s.Frames(1);
    }
    ASSERT_FALSE(s.game->IsInfoView()) << "the popup closed";
    // About 2 s were used before the popup and 1 s is used now, so well over half of the ten is
    // left. The 100 frames further down add 10 s and take the total past the end.
    s.Frames(10);
    EXPECT_TRUE(bag.Shown()) << "some of its 10 s are left";
    EXPECT_EQ(bag.animator->currentStateName(), "Shown") << "not hiding either";
    s.Frames(100);
    EXPECT_FALSE(bag.Shown()) << "then it runs out";
}

// Three presses go to three receivers in turn: the open fold-out menu, then the game, which asks
// before quitting, then the page that asks. Each press must be used up by one of them.
TEST(MainGameScene, TheBackKeyClosesTheFoldOutMenuFirstThenAsksBeforeQuitting) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    vyr::FoldOutMenuUIController& foldOut = *s.Menu().foldOutMenu;
    vyr::QuitConfirmationUI& quit = *s.Menu().infoPages->quitConfirmation;
    foldOut.Open();
    ASSERT_TRUE(foldOut.IsVisible());
    s.BackKey();
    EXPECT_FALSE(foldOut.IsVisible());
    EXPECT_FALSE(quit.IsRequestedOrVisible()) << "the key only closed the menu";
    s.BackKey();
    EXPECT_TRUE(quit.IsVisible());
    EXPECT_EQ(s.game->infoBox->infoStack.get(), &quit);
    // This press dismisses the question; it does not confirm it. The extra second lets the page
    // finish its closing animation.
    s.BackKey();
    s.Frames(10);
    EXPECT_FALSE(quit.IsVisible()) << "the top page takes the key";
    EXPECT_FALSE(s.game->IsInfoView());
}

// Sends the key through the event system, as the window does, where the BackKey helper sets the
// game's flag directly. The two ways have to lead to the same page.
TEST(MainGameScene, TheEventSystemsBackKeyIsTheGamesBackKeyAndTheDimBackgroundShowsWithThePage) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr) << "the game scene has an event system";
    vyr::QuitConfirmationUI& quit = *s.Menu().infoPages->quitConfirmation;
    // Kept as a reference and read again after each key, since the same image serves all pages.
    const engine::Image& dim = *s.game->infoBox->backgroundImage;
    EXPECT_FALSE(dim.enabled());
    events->PressBackKey();
    s.Frames(1);
    EXPECT_TRUE(quit.IsVisible()) << "Escape in the window asks before quitting";
    EXPECT_TRUE(dim.enabled());
    events->PressBackKey();
    s.Frames(10);
    EXPECT_FALSE(quit.IsVisible());
    EXPECT_FALSE(dim.enabled()) << "the background goes with the last page";
}

// The page and the dim background have an animator each, and they do not move together: both open
// at once, but the background starts to close only when the page has gone.
TEST(MainGameScene, TheQuitPageAndTheBackgroundPlayTheirOpenAndCloseAnimations) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    vyr::QuitConfirmationUI& quit = *s.Menu().infoPages->quitConfirmation;
    engine::Animator& background = *s.game->infoBox->_animator;
    ASSERT_TRUE(quit.animator);
    // 0.25 has an exact floating-point form, so the plain comparison is reliable here.
    EXPECT_EQ(quit.closeDelay, 0.25f) << "as long as the close animation";
    const vyrtest::LogCapture log;
    // Two rounds, because the second starts from closed animators that have already run once,
    // while the first starts from their initial state.
    for (int opening = 0; opening < 2; ++opening) {
        s.BackKey();
        ASSERT_TRUE(quit.IsVisible()) << opening;
        s.Frames(1); // a page shown for the first time starts animating in the next frame
        EXPECT_EQ(quit.animator->currentStateName(), "Opening") << opening;
        EXPECT_EQ(background.currentStateName(), "Opening") << opening;
        s.Frames(4);
        EXPECT_EQ(quit.animator->currentStateName(), "Open") << opening;
        EXPECT_EQ(background.currentStateName(), "Open") << opening;

        // BackKey steps one frame, so the page has begun to close by now. The three frames after
        // it make 0.4 s in all, past the page's 0.25 s delay.
        s.BackKey();
        EXPECT_EQ(quit.animator->currentStateName(), "Closing") << opening;
        EXPECT_EQ(background.currentStateName(), "Open") << opening << ": until the last page has gone";
        s.Frames(3);
        EXPECT_FALSE(quit.gameObject().activeSelf()) << opening << ": closed after its animation";
        EXPECT_FALSE(s.game->IsInfoView()) << opening;
        EXPECT_EQ(background.currentStateName(), "Closing") << opening;
        s.Frames(4);
        EXPECT_EQ(background.currentStateName(), "Closed") << opening;
    }
    // The text after the shift operator is evaluated only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.Texts(engine::LogType::Warning).empty()) << log.Texts(engine::LogType::Warning).front();
}

// Compares the list of unknown names with an empty one, so a failure prints the misspelt fields
// and not just a false.
TEST(MainGameScene, TheShippedDescriptionNamesOnlyKnownFields) {
    EXPECT_EQ(vyrtest::UnknownFields::Of<vyr::MainGameScene::Description>(vyr::JsonRecordReader::ParseFile(
                  std::filesystem::path(VYR_CONTENT_DIR) / vyr::MainGameScene::DescriptionFile)),
              std::vector<std::string>{});
}

// The description is refused as a whole: the error names the field by its full path, and the world
// must still be empty when Build throws.
TEST(MainGameScene, ANegativeAnimationLengthStopsTheStartUpNamingTheField) {
    const vyrtest::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Build reads it.
    std::ofstream(folder.Path() / vyr::MainGameScene::DescriptionFile)
        << R"({"pageAnimation": {"openLength": 0.25, "closeLength": -1}})";
    engine::World world;
    try {
        vyr::MainGameScene::Build(folder.Path());
        // Reached only when Build returns without throwing; without this line such a run would
        // pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const vyr::SettingsLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'pageAnimation.closeLength'"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(world.GameObjectCount(), 0u) << "nothing is built";
}

// The stage list and the island list have to agree. Stage_1 is in both, so the error must point at
// the second island, which is index 1 counted from zero.
TEST(MainGameScene, AnIslandWithoutItsStageStopsTheStartUp) {
    const vyrtest::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::ofstream(folder.Path() / vyr::MainGameScene::DescriptionFile)
        << R"({"stages": ["Stage_1"], "islands": [{"stageID": "Stage_1"}, {"stageID": "Stage_2"}]})";
    engine::World world;
    try {
        vyr::MainGameScene::Build(folder.Path());
        ADD_FAILURE() << "no error";
    } catch (const vyr::SettingsLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'islands[1].stageID': 'Stage_2' names no stage"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(world.GameObjectCount(), 0u);
}

// Every event name in the tournament settings must lead to a stage, and that stage must be of the
// automatic-spawn type. The cast gives null for any other kind of stage.
TEST(MainGameScene, TheTournamentsEventStagesAreAutomaticSpawnStages) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game->stageController);
    const vyr::TournamentSettings& tournaments = s.game->GameSettings().tournamentsObj.settings;
    for (const auto& entry : tournaments.eventNames) {
        vyr::StageScript* stage = s.game->stageController->GetStage(entry.name);
        ASSERT_NE(stage, nullptr) << entry.name;
        EXPECT_NE(dynamic_cast<vyr::EventStageBossAutoSpawn*>(stage), nullptr) << entry.name;
    }
}

// Follows the timer through three situations: counting down, due while the stash is full, and
// handing out a tower once a place is free. The time stamp of the last tower tells whether one was
// handed out, as the timer alone does not.
TEST(MainGameScene, AnEventStageHandsOutFreeTowersOnItsTimerAndKeepsItsOwnRecord) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    // Event stages come after the first-time tutorial.
    vyr::TutorialState done = s.game->tutorialController->State();
    // The state is a copy, so changing it has no effect until SetState puts it back.
    done.currentTutorial = vyr::TutorialStage::COMPLETED;
    s.game->tutorialController->SetState(done);
    // A player with a chosen name: the name prompt would hold the event stage.
    s.game->playerController->SetUsername("Named Player");
    // Only names the stage to play; the LoadStage call after it makes that stage the active one.
    s.game->playerController->SetEventStage("EventStage_1");
    s.game->LoadStage();
    s.Frames(2);
    auto* stage = dynamic_cast<vyr::EventStageBossAutoSpawn*>(s.game->stageActive.get());
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->UsesMoney());
    EXPECT_TRUE(stage->eventStageState.spawnOfflineTowers) << "the time away starts counting";
    const std::int64_t firstStamp = stage->eventStageState.lastTowerSpawn.Ticks();
    // The later checks are relative to this reading, so they do not depend on how much time the
    // first frames took.
    const float left = stage->spawnTower;
    s.Frames(10);
    // Ten steps of 0.1 s add up to one second. The tolerance takes in the rounding of ten float
    // subtractions.
    EXPECT_NEAR(stage->spawnTower, left - 1.0f, 1e-3f) << "the timer runs on frame time";
    // A fresh stage starts with one tower per open board spot: the stash is full of them and the rest wait.
    vyr::TowerSpotController& board = *stage->spots;
    // A full stash is what the next wait depends on: with room in it, the due tower would be
    // handed out straight away.
    ASSERT_TRUE(board.IsStashFull());
    // With the ten frames above this makes 10.5 s, so the timer is certain to have run out.
    s.Frames(95); // past the 10 s interval
    EXPECT_EQ(stage->eventStageState.lastTowerSpawn.Ticks(), firstStamp) << "nothing goes into a full stash";
    EXPECT_LE(stage->spawnTower, 0.0f) << "the due tower waits for a free spot";
    // The player puts a starting tower on the board: the due tower takes the freed spot at once, before
    // the towers still waiting.
    vyr::TowerBase* tower = board.GetRandomStashTower();
    // Entries may be empty, so each is tested before its tower is looked at. The first spot
    // without a tower is taken.
    const auto free = std::find_if(board.unlockedSpotsTowers.begin(), board.unlockedSpotsTowers.end(),
                                   [](const auto& spot) { return spot && !spot->CurrentTower; });
    ASSERT_TRUE(tower != nullptr && free != board.unlockedSpotsTowers.end()) << "room on the board";
    // One place in the stash opens up and the due tower fills it. If a waiting tower had taken it
    // instead, this count would drop by one.
    const std::size_t waiting = stage->towerQueue.size();
    (*free)->PlaceTower(tower);
    s.Frames(1);
    EXPECT_EQ((*free)->CurrentTower.get(), tower);
    EXPECT_TRUE(board.IsStashFull());
    EXPECT_EQ(stage->towerQueue.size(), waiting);
    EXPECT_GT(stage->eventStageState.lastTowerSpawn.Ticks(), firstStamp) << "a tower was handed out";
    // left - 1.0 was the timer's value after the first second. It has since fallen to zero or
    // below, so a larger value now means that it was set anew.
    EXPECT_GT(stage->spawnTower, left - 1.0f) << "and the timer started again";
    // The record is looked up under the event stage's own name, apart from the records of the
    // regular stages.
    s.game->Save();
    EXPECT_TRUE(
        s.game->SaveGame().GetObject<vyr::EventStageBossAutoSpawn::BossAutoSpawnState>("EventStage_1"));
}

// A boss wave on an event stage, as a real run meets it: the overlay shows and the paths take the boss
// colour; the boss beaten, both go back and the tournament counts one step for its cohort only.
TEST(MainGameScene, ABossWaveShowsTheOverlayTintsThePathsAndCountsForTheTournament) {
    using State = vyr::LevelManagerScript::LevelState;
    // Both cohorts play the same wave in a scene of their own. What the player sees is the same
    // for the two; only the tournament's count differs.
    for (const vyr::CohortType cohort : {vyr::CohortType::StageTournament, vyr::CohortType::Control}) {
        SCOPED_TRACE(static_cast<int>(cohort));
        const vyrtest::TempFolder folder;
        StartedScene s(folder.Path());
        vyr::TutorialState done = s.game->tutorialController->State();
        done.currentTutorial = vyr::TutorialStage::COMPLETED;
        s.game->tutorialController->SetState(done);
        // The cohort is set before the stage is loaded, so it is in force for everything that
        // follows.
        s.game->gameState->cohort = cohort;
        // A player with a chosen name: the name prompt would hold the event stage.
        s.game->playerController->SetUsername("Named Player");
        s.game->playerController->SetEventStage("EventStage_1");
        s.game->LoadStage();
        s.Frames(2);
        vyr::StageScript& stage = *s.game->stageActive;
        vyr::LevelManagerScript& levelManager = *s.game->levelManager;
        ASSERT_EQ(levelManager.CurrentState(), State::Preparing);
        // Waves count from zero, so the invasion's last one is its count less one; with ten waves
        // that would be 9. The next line confirms that this is the boss wave.
        stage.state.wave = stage.InvasionWaveCount() - 1;
        ASSERT_TRUE(stage.IsBossWave());
        vyr::TournamentController& tournament = *s.game->tournament;
        // A single contestant, marked as the player and standing at 3, makes the expected result
        // easy to read: 4 if the wave counts and 3 if not.
        vyr::TournamentController::Contestant row;
        row.isPlayer = true;
        row.id = 1;
        row.progression = vyr::BigValue(3.0);
        tournament.SetContestants({row});
        vyr::UI_BossFX& overlay = *s.Menu().bossFX;
        EXPECT_FALSE(overlay.gameObject().activeSelf());
        // The preparation ends by itself. The wait is limited to 600 frames, or 60 s, and the
        // state asserted after it tells a timeout from a start.
        for (int i = 0; i < 600 && levelManager.CurrentState() == State::Preparing; ++i) {
            s.Frames(1);
        }
        ASSERT_EQ(levelManager.CurrentState(), State::Spawning);
        EXPECT_TRUE(overlay.gameObject().activeInHierarchy());
        const vyr::PathListScript* path = stage.CurrentPath();
        ASSERT_TRUE(path != nullptr && path->line);
        EXPECT_EQ(path->line->startColor(), levelManager.bossFX->pathColorOverride);
        // The win is set as a state instead of being fought for. The overlay, the path colour and
        // the tournament all have to react to this change of state.
        levelManager.ChangeState(State::SucceededWave);
        s.Frames(5); // past the hide animation
        EXPECT_FALSE(overlay.gameObject().activeSelf());
        // The colour must return to the theme's own value, which is read from the art settings and
        // not written out here.
        EXPECT_EQ(path->line->startColor(), s.game->artSettings->darkTheme.path);
        const vyr::TournamentController::Contestant* player = tournament.PlayerContestant();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->progression, vyr::BigValue(cohort == vyr::CohortType::StageTournament ? 4.0 : 3.0));
    }
}

// The popup is made from its template directly, without a parent, so the check covers the template
// itself: its references are filled in, and opening it sets the icon.
TEST(MainGameScene, TheNewBossPopupIsLoadedFromItsTemplateWithTheBossIcon) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    engine::GameObject* popup = engine::Resources::Instantiate(vyr::MainGameScene::NewBossPopup, nullptr);
    ASSERT_NE(popup, nullptr);
    auto* page = popup->GetComponent<vyr::NewBossUI>();
    ASSERT_TRUE(page != nullptr && page->BossSprite && page->BossTitle && page->BossInfo && page->animator);
    // The page needs the game before it opens, because the boss icon comes from the game's art
    // settings.
    page->Initialize(*s.game);
    page->OpenPage();
    EXPECT_EQ(page->BossSprite->sprite, s.game->artSettings->bossIcon);
}

// Covers two refusals, one after the other. Stage_2 already fails on its name; the second
// description uses a name that passes this check, and so gets as far as the missing balance.
TEST(MainGameScene, AnEventStageWithoutItsEventBalanceStopsTheStartUp) {
    const vyrtest::TempFolder folder;
    CopySettingsAndStages(folder);
    std::ofstream(folder.Path() / vyr::MainGameScene::DescriptionFile)
        << R"({"stages": ["Stage_1"], "eventStages": ["Stage_2"]})";
    engine::World world;
    try {
        vyr::MainGameScene::Build(folder.Path());
        ADD_FAILURE() << "no error";
    } catch (const vyr::SettingsLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("field 'eventStages[0]': 'Stage_2' does not start with 'Event'"),
                  std::string::npos)
            << e.what();
    }
    // A regular layout under an event name.
    std::stringstream regular;
    // Reads the whole file in one go through its buffer, so the copy below differs from the
    // shipped layout in its name alone.
    regular << std::ifstream(folder.Path() / "stages" / "Stage_2.json").rdbuf();
    std::string text = regular.str();
    // 9 is the length of the name with both quotes. The name inside the file has to change along
    // with the file name, because a layout whose name does not match its file is refused for that
    // reason instead.
    text.replace(text.find("\"Stage_2\""), 9, "\"EventStage_9\"");
    std::ofstream(folder.Path() / "stages" / "EventStage_9.json") << text;
    std::ofstream(folder.Path() / vyr::MainGameScene::DescriptionFile)
        << R"({"stages": ["Stage_1"], "eventStages": ["EventStage_9"]})";
    try {
        vyr::MainGameScene::Build(folder.Path());
        ADD_FAILURE() << "no error";
    } catch (const vyr::SettingsLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("'EventStage_9' has no 'bossAutoSpawn' balance"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(world.GameObjectCount(), 0u);
}

// A scene load reads again every file that changed since the last; its errors are those of a first read.
TEST(MainGameScene, ALoadFromKeptRecordsSeesEveryFileThatChanged) {
    const vyrtest::TempFolder folder;
    CopySettingsAndStages(folder);
    // The regular stage reads well and is kept; the event stage then stops the load.
    std::ofstream(folder.Path() / vyr::MainGameScene::DescriptionFile)
        << R"({"stages": ["Stage_1"], "eventStages": ["Stage_2"]})";
    // The one file that is changed and restored below; its shipped text is kept to restore it
    // exactly.
    const std::filesystem::path stage = folder.Path() / "stages" / "Stage_1.json";
    std::stringstream shipped;
    shipped << std::ifstream(stage).rdbuf();
    engine::World world;
    vyr::ContentCache cache;
    // Gives the error's text for a build with the given cache, or without one when it is null. A
    // build that succeeds returns "no error", so the comparisons below fail with a readable text.
    const auto errorOf = [&](vyr::ContentCache* kept) -> std::string {
        try {
            if (kept != nullptr) {
                vyr::MainGameScene::Build(folder.Path(), *kept);
            } else {
                vyr::MainGameScene::Build(folder.Path());
            }
        } catch (const vyr::SettingsLoadError& e) {
            return e.what();
        }
        return "no error";
    };
    // The first call fills the cache with the records that read well. The second must stop at the
    // same place with the same words, although it can use them.
    const std::string eventError = errorOf(&cache);
    EXPECT_NE(eventError.find("'Stage_2' does not start with 'Event'"), std::string::npos) << eventError;
    EXPECT_EQ(errorOf(&cache), eventError);

    std::string renamed = shipped.str();
    // The new name is as long as the old one, so the file keeps its size and a change could not be
    // noticed by the size alone.
    renamed.replace(renamed.find("\"Stage_1\""), 9, "\"Stage_8\"");
    std::ofstream(stage, std::ios::trunc) << renamed;
    const std::string stageError = errorOf(&cache);
    EXPECT_NE(stageError.find("expected 'Stage_1', found 'Stage_8'"), std::string::npos) << stageError;
    // The load with the cache and a load without one must report the same error, word for word.
    EXPECT_EQ(stageError, errorOf(nullptr));

    std::ofstream(stage, std::ios::trunc) << shipped.str();
    // Restoring the file has to clear the stage's error. A failed or outdated record that was
    // still kept would show here instead of the event stage's error.
    EXPECT_EQ(errorOf(&cache), eventError);
    EXPECT_EQ(world.GameObjectCount(), 0u);
}

// The card texts are kept between scene loads as well: each load stores them again, and a changed file shows.
TEST(MainGameScene, EachLoadStoresTheCardTextsAndSeesTheirFileChange) {
    const vyrtest::TempFolder data;
    const vyrtest::TempFolder content;
    // Works on a full copy, since the card texts are rewritten below and the shipped content must
    // stay as it is. The player's data has a folder of its own.
    std::filesystem::copy(VYR_CONTENT_DIR, content.Path(), std::filesystem::copy_options::recursive);
    vyrtest::PrepareConsentedPlayer(data.Path());
    engine::Application::SetVersion("2.0.1");
    {
        engine::World world;
        vyr::MainGameScene::Register(world.Scenes(), 1, content.Path());
        vyr::AppControllerScene::Register(world.Scenes(), 2);
        // Loads the scene again, steps one frame and returns a text as the game would show it, so
        // that each call stands for one complete scene load.
        const auto load = [&world] {
            world.Scenes().LoadScene(1);
            world.Step(0.1f);
            return vyr::LocalizationChange::Translate("R_TowerSplashName");
        };
        EXPECT_EQ(load(), "Splash tower");
        // Empties the stored texts while the file stays the same. A load that skipped storing
        // because nothing had changed would no longer find the text.
        platform::Localization::Reset();
        EXPECT_EQ(load(), "Splash tower") << "stored again from the kept texts";
        const std::filesystem::path file = content.Path() / vyr::CardTexts::File;
        std::stringstream shipped;
        shipped << std::ifstream(file).rdbuf();
        std::string changed = shipped.str();
        const std::string from = R"("R_TowerSplashName": "Splash tower")";
        // The whole pair of key and text is searched for, so another entry with the same words
        // cannot be hit by mistake.
        changed.replace(changed.find(from), from.size(), R"("R_TowerSplashName": "Spray tower")");
        std::ofstream(file, std::ios::trunc) << changed;
        EXPECT_EQ(load(), "Spray tower");
        world.SendApplicationQuit();
    }
    vyrtest::AppWorld::ResetServices();
}

// The settings are copied but the stages are not, so the description names a layout whose file
// does not exist. The build must stop there and leave the world empty.
TEST(MainGameScene, ABadStageLayoutStopsTheStartUpBeforeAnythingIsBuilt) {
    const vyrtest::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::filesystem::copy(std::filesystem::path(VYR_CONTENT_DIR) / "settings", folder.Path() / "settings");
    std::ofstream(folder.Path() / vyr::MainGameScene::DescriptionFile) << R"({"stages": ["Stage_7"]})";
    engine::World world;
    try {
        vyr::MainGameScene::Build(folder.Path());
        ADD_FAILURE() << "no error";
    } catch (const vyr::SettingsLoadError& e) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the file's path.
        EXPECT_EQ(std::string(e.what()).rfind("stages/Stage_7.json: the settings file is missing", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(world.GameObjectCount(), 0u) << "nothing is built";
}

} // namespace

namespace {

// Its steps set triggers of their own; an animator without them warns at every box.
TEST(MainGameScene, TheLootboxOpeningsAnimatorHasItsStepsTriggersBesideThePagesOwn) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    const vyr::LootboxOpeningScript& opening = *s.Menu().infoPages->lootboxOpen;
    ASSERT_TRUE(opening.animator);
    // The name alone is not enough: a parameter of another type would not answer to a trigger.
    // Both are therefore compared for each entry.
    for (const char* name : {"Show", "Hide", "OpenChest", "Overview", "Reroll", "ThirdCard"}) {
        const auto& parameters = opening.animator->parameters();
        EXPECT_TRUE(std::any_of(parameters.begin(), parameters.end(), [name](const auto& parameter) {
            return parameter.name == name &&
                   parameter.type == engine::AnimatorControllerParameterType::Trigger;
        })) << name;
    }
}

// These pages exist from the start of the scene, unlike the lazily loaded ones. Each must already
// know its game and be inactive; the shop then stands for the rest in being opened and closed.
TEST(MainGameScene, TheResidentPagesStartClosedInitialisedAndOpenAndCloseInTheScene) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    vyr::InfoPagesScript& pages = *s.Menu().infoPages;
    // The pages are of different types, so the list holds pointers to their common base. A missing
    // page is a null in the list, which is caught before it is used.
    for (const vyr::GameBehaviour* page : std::initializer_list<const vyr::GameBehaviour*>{
             pages.collectionUI.get(), pages.cardComparisonUI.get(), pages.cardOverview.get(),
             pages.cardInspect.get(), pages.cardUpgrade.get(), pages.switchTowers.get(),
             pages.allyOverview.get(), pages.allyUnlock.get(), pages.premiumCurrencyShopUI.get(),
             pages.lootboxOpen.get(), pages.getGems.get()}) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->gameController.get(), s.game.get()) << page->gameObject().Name();
        EXPECT_FALSE(page->gameObject().activeSelf()) << page->gameObject().Name() << " starts closed";
    }
    vyr::UI_Shop& shop = *pages.premiumCurrencyShopUI;
    s.game->infoBox->PushPremiumCurrencyShop();
    EXPECT_TRUE(shop.IsRequestedOrVisible()) << "queued: it opens once the first tutorial steps let it";
    // Takes back the queued request, so that the page seen below was opened by the direct call and
    // not by the queue.
    shop.ForceClose();
    s.Frames(10);

    // Opens the shop without waiting for the tutorial, where the push above was only queued.
    shop.ShowModal(true, vyr::UI_Shop::FocusOn::Gems);
    s.Frames(5);
    EXPECT_TRUE(shop.IsVisible());
    EXPECT_EQ(shop.animator->currentStateName(), "Open");
    EXPECT_TRUE(s.game->IsInfoView());
    s.BackKey();
    s.Frames(10);
    EXPECT_FALSE(shop.IsRequestedOrVisible());
    EXPECT_FALSE(shop.gameObject().activeSelf());
    EXPECT_FALSE(s.game->IsInfoView());
}

// Joins the shop's options to the lootbox catalogue: each must have found its definition by name,
// a purchase must take the price and queue a box, and the information page must show the box it
// was asked for.
TEST(MainGameScene, TheShopSellsTheShippedBoxesAndItsBoxPicturesOpenTheirInformation) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game && s.game->IsStarted());
    vyr::UI_Shop& shop = *s.Menu().infoPages->premiumCurrencyShopUI;
    ASSERT_TRUE(shop.shopSectionLootbox);
    ASSERT_TRUE(shop.shopSectionDailyDeal);
    const vyr::LootboxShopSection& boxes = *shop.shopSectionLootbox;
    for (const vyr::LootboxShopOption* option : std::initializer_list<const vyr::LootboxShopOption*>{
             boxes.lootboxFree.get(), boxes.lootboxBeginner.get(), boxes.lootboxIntermediate.get(),
             boxes.lootboxMaster.get()}) {
        ASSERT_NE(option, nullptr);
        ASSERT_NE(option->definition, nullptr) << option->lootBoxName << " is in the catalogue";
        EXPECT_EQ(option->definition->Name(), option->lootBoxName);
    }
    EXPECT_EQ(boxes.lootboxFree->definition->BoxType(), vyr::LootBoxType::Gift);
    EXPECT_EQ(shop.LootboxTarget(), &boxes.lootboxBeginner->buyButton->transform());

    // The balance ends at exactly zero only if what the player had plus 150 equals the price of
    // the box. Both the shipped price and the starting balance therefore matter to the check
    // below.
    s.game->premium->GainPremiumCurrency(vyr::BigValue(150.0), vyr::ResourceItemType::Loot, "Test", false);
    const int queued = s.game->playerController->LootboxQueueCount();
    // Calls the button's handler directly, so the shop does not need to be open or the button to
    // be under a pointer.
    boxes.lootboxIntermediate->buyButton->onClick.Invoke();
    EXPECT_EQ(s.game->premium->Balance(), vyr::BigValue(0.0)) << "the shipped Intermediate price";
    EXPECT_EQ(s.game->playerController->LootboxQueueCount(), queued + 1);

    s.game->infoBox->PushLootboxInfo(boxes.lootboxMaster->definition);
    vyr::UI_LootboxInfo* info = s.Menu().infoPages->uIResourced->lootboxInfo.instance.get();
    ASSERT_NE(info, nullptr);
    // Compares the addresses of the definitions, so the page must show the catalogue's own entry
    // and not a copy.
    EXPECT_EQ(info->definition, boxes.lootboxMaster->definition);
    EXPECT_TRUE(info->guaranteedEpicContainer->activeSelf());
}

} // namespace

namespace {

using vyrtest::GameFixture;

// The board spot that may shoot nearest to one of the stage's path points.
vyr::TowerLocationScript* SpotBesideThePath(const vyr::StageScript& stage, float& distance) {
    // Compares each fitting spot with each point of each path and keeps the closest pair. If no
    // spot fits, the result is null and the distance stays at the largest float. The distance is
    // to the points, so the line between two points may pass nearer.
    vyr::TowerLocationScript* best = nullptr;
    distance = std::numeric_limits<float>::max();
    for (const auto& spot : stage.spots->spotsTowerAll) {
        // Stash places hold towers that are not in play, and some board spots may not shoot; a
        // tower on either would never fire.
        if (!spot || spot->isStash || !spot->allowedToShoot) {
            continue;
        }
        for (const auto& path : stage.pathList) {
            for (const auto& point : path->PathList) {
                const float d =
                    engine::Vector3::Distance(spot->transform().position(), point->transform().position());
                // A strict comparison, so of two equally near spots the first one found is kept.
                if (d < distance) {
                    distance = d;
                    best = spot.get();
                }
            }
        }
    }
    return best;
}

// Some creep on the field has taken a hit: it lost life or a damage number rose over it.
bool ACreepWasHit(const vyr::LevelManagerScript& levelManager) {
    // The damage and the resistance numbers are counted together, as either kind means that a
    // bullet has landed.
    if (levelManager.damageVisuals->ActiveCount() + levelManager.resistanceVisuals->ActiveCount() > 0) {
        return true;
    }
    const vyr::EnemyController& enemies = *levelManager.enemies;
    // All three pools have to be searched, since the kind of creep depends on the wave. Empty
    // entries in the lists are skipped.
    for (const vyr::EnemyPool* pool : {enemies.grunts.get(), enemies.flying.get(), enemies.bosses.get()}) {
        for (const auto& creep : pool->ActiveEnemies()) {
            if (creep && creep->state.lifeCurrent < creep->state.lifeMaximum) {
                return true;
            }
        }
    }
    return false;
}

// The scene's towers fire from its own bullet pools; the world is torn down with the tower still on
// the board, which must not reach the card definitions that went first.
TEST_F(GameFixture, ATowerBesideThePathFiresTheScenesBulletsAndDamagesTheFirstWavesCreeps) {
    Start();
    EndTutorial();
    vyr::LevelManagerScript& levelManager = *game->levelManager;
    ASSERT_TRUE(levelManager.bullets);
    // Six tower kinds by four attack types make 24 pools, and each must exist with a template,
    // including pairs that the tower fired below does not use.
    for (vyr::TowerType kind : {vyr::TowerType::STC, vyr::TowerType::SLOW, vyr::TowerType::DOT,
                                vyr::TowerType::SPLASH, vyr::TowerType::AB, vyr::TowerType::AIR}) {
        for (vyr::AttackType attack : {vyr::AttackType::Normal, vyr::AttackType::Pool,
                                       vyr::AttackType::Rocket, vyr::AttackType::Lightning}) {
            const vyr::BulletController* pool = levelManager.bullets->GetBulletController(kind, attack);
            ASSERT_NE(pool, nullptr) << vyr::EnumNameOrNumber(kind) << " " << vyr::EnumNameOrNumber(attack);
            EXPECT_TRUE(pool->prefab) << "its template is set";
        }
    }

    const vyr::StageScript& stage = *game->stageActive;
    float distance = 0.0f;
    vyr::TowerLocationScript* spot = SpotBesideThePath(stage, distance);
    ASSERT_NE(spot, nullptr);
    // The tower comes from a card the player really has, so its values are those of a new game.
    // Without a filled slot there is nothing to put on the board.
    const std::vector<vyr::CardController::TowerCardStatePtr> slots = game->cardController->filledSlots();
    ASSERT_FALSE(slots.empty());
    vyr::TowerBase* tower = levelManager.towers->Spawn(*spot, slots.front(), 3, 990001, false);
    ASSERT_NE(tower, nullptr);
    // Checked before the wait: if the range did not reach the nearest path point, no number of
    // frames would have to bring a hit.
    ASSERT_LT(distance, tower->Range()) << "the path passes within the tower's range";
    int shots = 0;
    tower->onFire.AddListener([&shots] { ++shots; });

    bool hit = false;
    // Stops at the first hit. The limit of 900 frames keeps a tower that never hits from running
    // on without end.
    for (int i = 0; i < 900 && !hit; ++i) {
        Frames(1);
        hit = ACreepWasHit(levelManager);
    }
    // The two results are told apart on purpose: no shots means that the tower did not fire, and
    // shots without a hit mean that the bullets did not reach a creep.
    EXPECT_GT(shots, 0) << "the tower fired";
    EXPECT_TRUE(hit) << "a bullet reached a creep";
}

} // namespace

namespace {

// Follows one purchase from the click to its three effects: the money goes down, one place in the
// stash fills, and the button locks because the rest is too little.
TEST_F(GameFixture, TheBuyButtonClickedThroughTheEventSystemBuysATowerIntoTheStash) {
    Start();
    vyr::StageScript& stage = *game->stageActive;
    const vyr::RouletteButtonScript* buy = game->levelManager->stashUI->buttonRoulette.get();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->transform().position(), stage.positionRoulette->position()) << "on the stage's anchor";
    ASSERT_TRUE(stage.spots);
    // One and a half times the price pays for one tower and not for two: at a price of 100 the
    // player has 150, pays 100 and keeps 50.
    stage.state.money = stage.GetRoulettePrice() * vyr::BigValue(1.5);
    // The button takes its state from the money during an update, so a frame has to pass before it
    // can be asked.
    Frames(1);
    ASSERT_TRUE(buy->button->interactable()) << "one tower is affordable";
    const vyr::BigValue before = stage.Money();
    const std::size_t freeStash = stage.spots->GetAvailableStashSpots().size();
    // With a full stash the purchase could fail for lack of room, which the money check could not
    // tell from a broken click.
    ASSERT_GT(freeStash, 0U);

    engine::EventSystem::current()->Click(buy->gameObject());
    Frames(1);
    EXPECT_LT(stage.Money(), before) << "the tower was paid for";
    EXPECT_EQ(stage.spots->GetAvailableStashSpots().size(), freeStash - 1) << "a tower in the stash";
    Frames(1);
    EXPECT_FALSE(buy->button->interactable()) << "the rest pays for no second tower";
}

} // namespace

namespace {

// The named control of the top page, clicked through the event system; false when there is none.
bool ClickOnTopPage(StartedScene& s, const std::string& name) {
    const vyr::InfoPopup* page = s.game->infoBox->infoStack.get();
    if (page == nullptr) {
        return false;
    }
    // Looks for selectable controls in general and not for buttons alone, so switches and stars
    // are found too. The first one with the name is clicked, and a second passes for the page to
    // react.
    for (engine::Selectable* control : page->gameObject().GetComponentsInChildren<engine::Selectable>()) {
        if (control->Name() == name) {
            engine::EventSystem::current()->Click(control->gameObject());
            s.Frames(10);
            // True means that the control was found and clicked, not that the click had an effect;
            // callers check the effect for themselves.
            return true;
        }
    }
    return false;
}

// Gives null both when no page is open and when the top page is of another type, so one check by
// the caller covers both.
template <class Page>
Page* TopPage(const StartedScene& s) {
    return dynamic_cast<Page*>(s.game->infoBox->infoStack.get());
}

// Goes from the forced request to the stored answer through clicks: three stars switch the prompt
// off for good but do not lead to the store.
TEST(MainGameScenePrompts, TheRateUsPromptTakesItsStarsAndAnswersThroughClicks) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    ASSERT_TRUE(s.game->rateUsController);
    s.game->rateUsController->DebugForcedRateUs();
    s.Frames(30);
    auto* prompt = dynamic_cast<vyr::UIRateUs*>(
        s.game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::RateUs, false, false));
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(prompt->IsRequestedOrVisible()) << "requested; the first stage's tutorial holds it back";
    // Shows the prompt directly, past the tutorial that holds the request back, so that it becomes
    // the top page and can be clicked.
    prompt->ShowModal(false);
    s.Frames(10);
    ASSERT_EQ(TopPage<vyr::UIRateUs>(s), prompt);
    ASSERT_EQ(prompt->stars.size(), 5u);
    ASSERT_TRUE(ClickOnTopPage(s, "Star3"));
    EXPECT_EQ(prompt->ratingGiven, 3);
    // The list counts from zero, so Star3 is entry 2. It must be lit, and the fourth star, entry
    // 3, must not.
    EXPECT_TRUE(prompt->stars[2]->IsActive());
    EXPECT_FALSE(prompt->stars[3]->IsActive());
    ASSERT_TRUE(ClickOnTopPage(s, "Submit"));
    s.Frames(30);
    EXPECT_TRUE(s.game->rateUsController->answeredRateUs);
    EXPECT_FALSE(s.game->rateUsController->requestEnabled()) << "three stars answer no";
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    // The default of 1 is what a missing key would give, so a 0 shows that the answer was really
    // stored.
    EXPECT_EQ(s.game->Preferences().GetInt("rateUsEnabled", 1), 0);
    EXPECT_NE(s.game->infoBox->infoStack.get(), prompt) << "closed";
}

// Asks twice in the same scene, so it also shows that a refusal does not stand in the way of a
// later request. Both counters are read each time, because an answer must call one callback and
// leave the other alone.
TEST(MainGameScenePrompts, ThePermissionPromptRefusesOnNoAndAcceptsOnYes) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    int accepted = 0;
    int rejected = 0;
    s.game->infoBox->RequestPermission([&] { ++accepted; }, [&] { ++rejected; });
    s.Frames(30);
    auto* prompt = TopPage<vyr::RequestPermissionScript>(s);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->setTitle->GetComponent<engine::Text>()->text(), "Free lootboxes") << "the English text";
    ASSERT_TRUE(ClickOnTopPage(s, "No"));
    s.Frames(30);
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(accepted, 0);
    s.game->infoBox->RequestPermission([&] { ++accepted; }, [&] { ++rejected; });
    s.Frames(30);
    ASSERT_TRUE(ClickOnTopPage(s, "Yes"));
    s.Frames(30);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(rejected, 1) << "yes refuses nothing";
}

// Clicks "Accept" before and after the switch. The first click finds its control but must give no
// consent; the second closes the popup and stores the answer.
TEST(MainGameScenePrompts, TheConsentPopupAcceptsOnlyAfterItsSwitch) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    // StartedScene begins with a player who has already consented, so that answer has to be
    // removed before the popup can ask.
    s.game->Preferences().DeleteKey(vyr::CheckForGDPR::SAVE_Gdpr);
    s.game->infoBox->PushGDPR();
    s.Frames(30);
    auto* popup = TopPage<vyr::GDPRScreen>(s);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ClickOnTopPage(s, "Accept"));
    EXPECT_FALSE(s.game->checkForGDPR->Consent()) << "the accept button waits for the switch";
    ASSERT_TRUE(ClickOnTopPage(s, "Consent"));
    ASSERT_TRUE(ClickOnTopPage(s, "Accept"));
    s.Frames(30);
    EXPECT_TRUE(s.game->checkForGDPR->Consent());
    EXPECT_TRUE(s.game->Preferences().HasKey("GdprAccepted"));
    EXPECT_NE(s.game->infoBox->infoStack.get(), popup) << "closed";
}

} // namespace

namespace {

// Gives the prompt if there is one and null otherwise. The page can exist without being shown, so
// callers also ask whether it is requested or visible.
vyr::UIRateUs* RateUsPage(const StartedScene& s) {
    return dynamic_cast<vyr::UIRateUs*>(
        s.game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::RateUs, false, false));
}

// Cleared waves, each followed by a frame; the prompt, when it asks, is answered as given.
void ClearWaves(StartedScene& s, int count, int answer) {
    for (int i = 0; i < count; ++i) {
        // Stands for one cleared wave: the controller counts it and decides whether to ask, so no
        // battle has to be played.
        s.game->rateUsController->HandleRateUs();
        if (vyr::UIRateUs* page = RateUsPage(s); page != nullptr && page->IsRequestedOrVisible()) {
            // Answers through the page's callback and not through a click, since the prompt may
            // still be held back by the tutorial.
            page->callback(answer);
        }
        s.Frames(1);
    }
}

// The prompts fall due at waves 20, 45, 70 and 95. The first three ask and are put off; the fourth
// finds the limit of three used up and switches the requests off.
TEST(MainGameScenePrompts, RateUsAsksOnTheTwentiethWaveThenEveryTwentyFifthAtMostThreeTimes) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    vyr::RateUsController& rateUs = *s.game->rateUsController;
    ClearWaves(s, 19, vyr::UIRateUs::LaterAnswer);
    EXPECT_EQ(rateUs.rateUsTries(), 0) << "the 19th wave asks nothing";
    ClearWaves(s, 1, vyr::UIRateUs::LaterAnswer);
    EXPECT_EQ(rateUs.rateUsTries(), 1) << "the 20th asks";
    EXPECT_TRUE(rateUs.requestEnabled()) << "later keeps asking";
    // These bring the count to 44, one short of the second prompt, so the number of tries must not
    // have moved.
    ClearWaves(s, 24, vyr::UIRateUs::LaterAnswer);
    EXPECT_EQ(rateUs.rateUsTries(), 1);
    // One wave reaches the 45th and the next 25 reach the 70th, so two prompts are added and the
    // tries go from 1 to 3.
    ClearWaves(s, 1 + 25, vyr::UIRateUs::LaterAnswer);
    EXPECT_EQ(rateUs.rateUsTries(), 3) << "the third prompt is the last";
    // The 95th wave is due again, but the tries must stay at 3.
    ClearWaves(s, 25, vyr::UIRateUs::LaterAnswer);
    EXPECT_EQ(rateUs.rateUsTries(), 3);
    EXPECT_FALSE(rateUs.requestEnabled()) << "the fourth due switches it off";
    EXPECT_EQ(s.game->Preferences().GetInt("rateUsEnabled", 1), 0);
    // The fourth due loads the prompt without asking: it must not sit over the board, out of the page
    // stack, where no answer can close it.
    const vyr::UIRateUs* page = RateUsPage(s);
    EXPECT_TRUE(page == nullptr || !page->gameObject().activeInHierarchy());
    const engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // What a tap in the middle of the screen would hit. A prompt left lying over the board would
    // be found here.
    const engine::GameObject* under =
        events->ObjectUnder({0.5f * static_cast<float>(engine::Screen::width()),
                             0.5f * static_cast<float>(engine::Screen::height())});
    // The hit object may be a small part deep inside a page, so the search climbs through its
    // parents to the root. With nothing under the point there is no prompt either, and the loop
    // does not run.
    for (const engine::Transform* t = under != nullptr ? &under->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        EXPECT_EQ(t->gameObject().GetComponent<vyr::UIRateUs>(), nullptr)
            << "the screen's middle is the prompt's";
    }
}

// A limit of 0 means no limit. The 120 waves contain prompts at 20, 45, 70, 95 and 120, which
// makes five, more than the three allowed by the shipped setting.
TEST(MainGameScenePrompts, WithoutATriesLimitRateUsNeverStopsAskingForThatReason) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    vyr::RateUsController& rateUs = *s.game->rateUsController;
    rateUs.data.maxTries = 0;
    ClearWaves(s, 20 + 25 * 4, vyr::UIRateUs::LaterAnswer);
    EXPECT_EQ(rateUs.rateUsTries(), 5);
    EXPECT_TRUE(rateUs.requestEnabled());
}

// The counterpart to the three-star case above: four stars open exactly one page outside the game,
// and either answer ends the requests.
TEST(MainGameScenePrompts, FourStarsOpenTheStorePageAndSwitchThePromptOff) {
    const vyrtest::TempFolder folder;
    StartedScene s(folder.Path());
    s.game->rateUsController->DebugForcedRateUs();
    s.Frames(2);
    vyr::UIRateUs* page = RateUsPage(s);
    ASSERT_NE(page, nullptr);
    // The star only records the rating; HandleRating acts on it, so the order of the two calls
    // matters.
    page->PressedStar(4);
    page->HandleRating();
    s.Frames(2);
    EXPECT_FALSE(s.game->rateUsController->requestEnabled());
    // The size is asserted first, because the next line reads the first entry.
    ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
    EXPECT_EQ(engine::Application::openedURLs()[0], "market://details?id=tarn.well.vyr");
}

} // namespace
