/*
 * Runs the start and application scenes through a stepped world and checks what they leave behind.
 * A test registers scene builders, asks for a load and then steps frames, because the load takes
 * effect in a step and not in the call. The content tests hand the scene a temporary folder with
 * one wrong or absent file, and expect no application controller and an error log naming that
 * file. The controller instance and the quit request are global state, so a fresh AppWorld has to
 * reset them before each scenario.
 */
#include "app/AppControllerLoader.h"
#include "app/AppControllerScene.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "app/LoadNextSceneAfter.h"
#include "app/StartScene.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "game/GameSettings.h"
#include "game/UI_LoadingScreen.h"
#include "lib/CustomSaveHandler.h"
#include "lib/PlayerPrefsController.h"
#include "services/AudioController.h"
#include "services/InternetCheckScript.h"
#include "services/IronSourceController.h"
#include "services/RemoteController.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Seconds per step. Frame counts below convert with it: Frames(20) is 2 s of world time and
// Frames(11) is 1.1 s.
constexpr float frame = 0.1f;

// GoogleTest builds a new fixture for each test, so AppWorld's constructor resets the services
// every time. The scenes reference points into app.world, so it has to stay declared after app.
struct SceneFixture : ::testing::Test {
    vyrtest::AppWorld app;
    engine::SceneManager& scenes = app.world.Scenes();

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(frame);
        }
    }

    // The start scene as the program registers it, read from a content folder holding only its
    // description (the shipped one with a shorter boot delay, unless given).
    void RegisterStartScene(const char* description = R"({"delay": 0.5})") {
        // An output stream creates a file but not its parent folders, so the folder has to exist
        // before the description is written.
        std::filesystem::create_directories(startContent.Path() / "scenes");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before registration goes on.
        std::ofstream(startContent.Path() / vyr::StartScene::DescriptionFile) << description;
        // Registration is expected to succeed even for a malformed description: the test with a
        // bad delay passes through here and looks for its error only after the load.
        ASSERT_TRUE(vyr::StartScene::Register(scenes, 0, startContent.Path()));
        scenes.RegisterScene(1, "MainGame", [](engine::World&) { engine::GameObject::Create("Game"); });
    }

    vyrtest::TempFolder startContent;
};

TEST_F(SceneFixture, TheApplicationSceneStartsFromContent) {
    ASSERT_TRUE(vyr::AppControllerScene::Register(scenes, 2));
    vyr::BaseAppController::LoadAppController();
    Frames(1);

    vyr::AppController* controller = vyr::BaseAppController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->Initialized);
    // The casts check the concrete classes the scene chose, not just that some store was assigned.
    EXPECT_NE(dynamic_cast<vyr::PlayerPrefsController*>(controller->preferences.get()), nullptr);
    auto* saveGame = dynamic_cast<vyr::CustomSaveHandler*>(controller->saveGame.get());
    ASSERT_NE(saveGame, nullptr);
    EXPECT_FALSE(saveGame->AppKey.empty()) << "the key settings come with the scene";
    ASSERT_NE(saveGame->Data(), nullptr) << "the save game was initialised";
    EXPECT_NE(controller->remoteSettings.get(), nullptr);
    EXPECT_NE(controller->purchaser.get(), nullptr);
    EXPECT_NE(controller->audioController.get(), nullptr);
    EXPECT_NE(controller->internetCheck.get(), nullptr);
    EXPECT_NE(controller->timelineIAP.get(), nullptr);
    EXPECT_NE(controller->AdController(), nullptr);
    EXPECT_EQ(controller->remoteSettings->Status(), vyr::RemoteDataStatus::NotInitialized)
        << "the services start after the application components";
    // The remote settings move one stage per frame here: not initialised after the load,
    // initialised and fetching after this step, updated after the next. Merging the steps would
    // skip the intermediate checks.
    Frames(1);
    EXPECT_EQ(controller->remoteSettings->Status(), vyr::RemoteDataStatus::Initialized);
    EXPECT_TRUE(controller->remoteSettings->IsFetching());
    Frames(1);
    EXPECT_EQ(controller->remoteSettings->Status(), vyr::RemoteDataStatus::Updated)
        << "the first fetch's answer arrives on the main thread";
    EXPECT_FALSE(controller->remoteSettings->IsFetching());
    EXPECT_TRUE(controller->timelineIAP->LoadData() == false) << "a first start has no offer record";

    // A repeated request must leave the existing controller in place, so the address is compared
    // and not merely tested for null.
    vyr::BaseAppController::LoadAppController();
    Frames(1);
    EXPECT_EQ(vyr::BaseAppController::Instance(), controller) << "loaded once";
}

TEST_F(SceneFixture, TheSettingsComeWithTheSceneAndReadTheLiveRemoteSettings) {
    vyr::AppControllerScene::Register(scenes, 2);
    vyr::BaseAppController::LoadAppController();
    Frames(1);
    vyr::AppController* controller = vyr::BaseAppController::Instance();
    ASSERT_NE(controller, nullptr);
    vyr::GameSettings* settings = controller->GameSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->saveInterval, 10.0f);

    // Starting from the current data keeps the fields that are not set below at their existing
    // values.
    vyr::RemoteController::RemoteData data = *controller->remoteSettings->Data();
    data.bonusPickup->moneyBagReward = 42;
    data.bonusPickup->rouletteBagReward = 1;
    data.bonusPickup->rouletteBagRewardB = 2;
    controller->remoteSettings->SetData(data);
    // The settings pointer was fetched before SetData, so a reward remembered from the scene load
    // would show up here as something other than 42.
    EXPECT_EQ(settings->MoneyBagReward(), 42) << "read anew on every call";

    vyr::GameController& game = app.MakeGameController();
    auto& camera = app.world.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
    // The camera has to be assigned before the attach, since the overlay canvas is expected to
    // have it as soon as AttachGameController returns.
    game.mainCamera = camera;
    controller->AttachGameController(game);
    ASSERT_TRUE(controller->overlayCanvas);
    EXPECT_EQ(controller->overlayCanvas->worldCamera(), &camera)
        << "the overlay draws with the game's camera";

    // The two roulette rewards were given different values so the result tells which one was read:
    // a newly made game state yields 1, and switching its cohort to RouletteBag_2Levels yields 2
    // through the same settings object.
    game.gameState.emplace();
    EXPECT_EQ(settings->RouletteBagReward(), 1);
    game.gameState->cohort = vyr::CohortType::RouletteBag_2Levels;
    EXPECT_EQ(settings->RouletteBagReward(), 2) << "the running game's cohort";
}

TEST_F(SceneFixture, AMalformedGameSettingsFileStopsTheStartNamingItsField) {
    vyrtest::TempFolder folder;
    // The whole content folder is copied and one file then overwritten, so the rest of the content
    // stays as shipped and the failure can be put down to saveInterval.
    std::filesystem::copy(VYR_CONTENT_DIR, folder.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(folder.Path() / "settings/GameSettings.json") << R"({"saveInterval": "often"})";
    vyr::AppControllerScene::Register(scenes, 2, folder.Path());
    vyrtest::LogCapture log;
    vyr::BaseAppController::LoadAppController();
    Frames(1);
    EXPECT_EQ(vyr::BaseAppController::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "GameSettings.json"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "saveInterval"));
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(SceneFixture, TheLoadingScreenStaysUpUntilTheGameReleasesIt) {
    vyr::AppControllerScene::Register(scenes, 2);
    RegisterStartScene();
    scenes.LoadScene("Start");
    // Two frames are needed because two loads follow each other: the start scene first, then the
    // application scene that its loader asks for.
    Frames(2);
    vyr::AppController* controller = vyr::BaseAppController::Instance();
    ASSERT_NE(controller, nullptr) << "the start scene's loader loaded the application scene";
    // The reference is taken before the scene switch and used after it, so the test also depends
    // on the screen outliving the start scene.
    vyr::UI_LoadingScreen& screen = *controller->loadingScreen;
    EXPECT_TRUE(screen.gameObject().activeSelf());
    // It covers the whole overlay canvas in its colour, and leaves the pointers to the game.
    const auto* image = screen.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->color().a, 1.0f);
    const engine::Rect covered = engine::RectTransform::Of(screen.gameObject())->rect();
    const engine::Rect canvas = engine::RectTransform::Of(controller->overlayCanvas->gameObject())->rect();
    // Without this check, two rectangles of zero width would satisfy the comparison that follows.
    EXPECT_GT(canvas.width, 0.0f);
    EXPECT_EQ(covered.width, canvas.width);
    EXPECT_EQ(covered.height, canvas.height);

    // Twenty steps of 0.1 s give 2 s, of which the boot delay takes 0.5 s.
    Frames(20); // the boot delay, the open animation and the asynchronous load of the game scene
    EXPECT_TRUE(scenes.GetSceneByName("MainGame").isLoaded());
    EXPECT_FALSE(scenes.GetSceneByName("Start").isLoaded());
    EXPECT_EQ(vyr::BaseAppController::Instance(), controller);
    EXPECT_TRUE(screen.gameObject().activeSelf()) << "kept up while the game controller waits";

    ASSERT_TRUE(screen.animator);
    EXPECT_TRUE(screen.animator->GetBool("Show"));
    EXPECT_TRUE(screen.animator->IsInState("Shown"));

    // Stands in for the game controller's release. The hide begins on the next frame, not inside
    // this call.
    controller->SetKeepLoadingScreenUp(false);
    Frames(1);
    EXPECT_TRUE(screen.IsHiding());
    EXPECT_TRUE(screen.animator->IsInState("Hidden")) << "the hide animation plays";
    // A further 1.1 s lets the hide run out before the object is expected to be inactive.
    Frames(11);
    EXPECT_FALSE(screen.gameObject().activeSelf());
}

TEST_F(SceneFixture, ABadStartDescriptionStopsTheStartWithTheFileAndField) {
    vyr::AppControllerScene::Register(scenes, 2);
    RegisterStartScene(R"({"delay": "soon"})");
    // Capturing starts after registration, so the error checked below must come from loading the
    // scene.
    vyrtest::LogCapture log;
    scenes.LoadScene("Start");
    Frames(2);
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_EQ(vyr::BaseAppController::Instance(), nullptr) << "nothing of the start scene was built";
    // The full message is compared, including the expected and the found type. The path is built
    // from the same folder, so it matches wherever the temporary folder lies.
    EXPECT_TRUE(log.Contains(
        engine::LogType::Error,
        "[App] The start scene cannot start: " + (startContent.Path() / "scenes/Start.json").string() +
            ": field 'delay': expected a number, found string"));
}

TEST_F(SceneFixture, ADelayedLoaderWaitsATenthOfASecond) {
    vyr::AppControllerScene::Register(scenes, 2);
    // Index 0 gets a scene holding nothing but a delayed loader, which keeps the start scene's own
    // boot delay out of the timing.
    scenes.RegisterScene(0, "Start", [](engine::World&) {
        engine::GameObject::Create("Boot").AddComponent<vyr::AppControllerLoader>().delayed = true;
    });
    scenes.LoadScene("Start");
    app.world.Step(0.05f);
    app.world.Step(0.04f);
    // The steps so far add up to 0.05 + 0.04 + 0.001 = 0.091 s, still short of the tenth even if
    // the frame that builds the scene is counted.
    app.world.Step(0.001f);
    EXPECT_EQ(vyr::BaseAppController::Instance(), nullptr);
    // This step brings the sum to 0.141 s, past the delay, and the following one leaves a further
    // frame for the scene load.
    app.world.Step(0.05f);
    app.world.Step(0.01f);
    EXPECT_NE(vyr::BaseAppController::Instance(), nullptr);
}

TEST_F(SceneFixture, ABadDescriptionStopsTheStartWithTheFileAndField) {
    struct Case {
        const char* description;
        const char* expected;
    };
    // The expected texts fix how a field is addressed: list entries by zero-based index, so "Nope"
    // in second place is appBehaviours[1], and nested fields with a dot. The last description
    // breaks off in the middle, so there is no field to name.
    const Case cases[] = {
        {R"({"appBehaviours": ["RemoteController", "Nope"]})",
         "field 'appBehaviours[1]': unknown application component 'Nope'"},
        {R"({"loadingScreen": {"openDuration": "slow"}})", "field 'loadingScreen.openDuration'"},
        {R"({"saveGame": "Cloud"})", "field 'saveGame': unknown store 'Cloud'"},
        {R"({"appBehaviours": )", "not JSON"},
    };
    for (const Case& c : cases) {
        // Each case needs its own world: its constructor resets the services, otherwise the quit
        // request of the case before would already satisfy the check.
        vyrtest::AppWorld local;
        vyrtest::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "scenes");
        std::filesystem::create_directories(folder.Path() / "settings");
        // The key settings are copied unchanged so that the description is the file that stops the
        // start.
        std::filesystem::copy_file(std::filesystem::path(VYR_CONTENT_DIR) /
                                       "settings/SaveGameKeySettings.json",
                                   folder.Path() / "settings/SaveGameKeySettings.json");
        std::ofstream(folder.Path() / "scenes/AppController.json") << c.description;
        vyr::AppControllerScene::Register(local.world.Scenes(), 2, folder.Path());
        vyrtest::LogCapture log;
        vyr::BaseAppController::LoadAppController();
        local.world.Step(frame);
        EXPECT_EQ(vyr::BaseAppController::Instance(), nullptr) << c.description;
        EXPECT_TRUE(engine::Application::isQuitRequested()) << c.description;
        const std::string file = (folder.Path() / "scenes/AppController.json").string();
        // The file and the field are searched for separately, which leaves the wording between
        // them free to change.
        EXPECT_TRUE(log.Contains(engine::LogType::Error, file)) << c.description;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.expected)) << c.description;
    }
}

TEST_F(SceneFixture, ABadSaveGameKeyStopsTheStartWithAnErrorExit) {
    vyrtest::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::filesystem::create_directories(folder.Path() / "settings");
    std::filesystem::copy_file(std::filesystem::path(VYR_CONTENT_DIR) / "scenes/AppController.json",
                               folder.Path() / "scenes/AppController.json");
    std::ofstream(folder.Path() / "settings/SaveGameKeySettings.json") << R"({"AppKey": ""})";
    vyr::AppControllerScene::Register(scenes, 2, folder.Path());
    vyrtest::LogCapture log;
    vyr::BaseAppController::LoadAppController();
    Frames(1);
    EXPECT_EQ(vyr::BaseAppController::Instance(), nullptr);
    EXPECT_TRUE(engine::Application::isQuitRequested());
    // The exit code is checked besides the quit request, because an ordinary quit would normally
    // report zero to the launching process.
    EXPECT_NE(engine::Application::exitCode(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SaveGameKeySettings.json: field 'AppKey'"));
}

TEST_F(SceneFixture, MissingKeySettingsNameTheirFile) {
    vyrtest::TempFolder folder;
    // No settings folder is created, so the key file is absent rather than malformed, and the
    // error still has to name it.
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::filesystem::copy_file(std::filesystem::path(VYR_CONTENT_DIR) / "scenes/AppController.json",
                               folder.Path() / "scenes/AppController.json");
    vyr::AppControllerScene::Register(scenes, 2, folder.Path());
    vyrtest::LogCapture log;
    vyr::BaseAppController::LoadAppController();
    Frames(1);
    EXPECT_EQ(vyr::BaseAppController::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SaveGameKeySettings.json"));
}

} // namespace
