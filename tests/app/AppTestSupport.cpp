/*
 * Builds the worlds the application tests run in: AppWorld for controllers assembled by hand, and
 * ProgramScenes for the program's own three scenes. The services are static or single instances
 * and would carry state from one test into the next, so both reset them at the start and at the
 * end. With ProgramScenes, a caller steps the world until Ready reports true.
 */
#include "app/AppTestSupport.h"

#include "app/AppControllerScene.h"
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "app/StartScene.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "game/UI_LoadingScreen.h"
#include "lib/RecordText.h"
#include "platform/AdMediation.h"
#include "platform/AppAnalytics.h"
#include "platform/Attribution.h"
#include "platform/AudioToolkit.h"
#include "platform/CrashReports.h"
#include "platform/Device.h"
#include "platform/EngineAnalyticsService.h"
#include "platform/LocalNotifications.h"
#include "platform/Localization.h"
#include "platform/RemoteConfigService.h"
#include "platform/ServicePlatform.h"
#include "services/AnalyticsTenjin.h"
#include "services/CheckForGDPR.h"
#include "services/FirebaseCore.h"

namespace vyrtest {

void AppWorld::ResetServices() {
    engine::Application::Reset();
    engine::PlayerPrefs::Close();
    platform::AdMediation::Reset();
    platform::AppAnalytics::Reset();
    platform::Attribution::Reset();
    platform::CrashReports::Reset();
    platform::EngineAnalyticsService::Reset();
    vyr::AnalyticsTenjin::Reset();
    platform::AudioToolkit::Reset();
    platform::Device::Reset();
    platform::Localization::Reset();
    platform::LocalNotifications::Reset();
    vyr::FirebaseCore::Reset();
    platform::RemoteConfigService::Instance().Reset();
    platform::ServicePlatform::Reset();
}

AppWorld::AppWorld() {
    ResetServices();
}

// Members are destroyed after this body, so the world still exists while the services are reset.
AppWorld::~AppWorld() {
    ResetServices();
}

vyr::AppController& AppWorld::MakeAppController(const std::string& name) {
    engine::GameObject& root = world.CreateGameObject(name);
    // Deactivating the object before the component is added holds back the controller's start-up
    // until the test activates it, by which time the stores are assigned.
    root.SetActive(false);
    auto& controller = root.AddComponent<vyr::AppController>();
    engine::GameObject& storeObject = world.CreateGameObject("Stores", &root.transform());
    // Each call replaces both pointers, so they refer to the stores of the controller made last.
    preferences = &storeObject.AddComponent<MemoryStore>();
    saveGame = &storeObject.AddComponent<MemoryStore>();
    controller.preferences = preferences;
    controller.saveGame = saveGame;
    return controller;
}

vyr::GameController& AppWorld::MakeGameController() {
    // A bare holder of components: its start-up is held at its wait for the application controller
    // and stopped there.
    vyr::AppController* app = vyr::AppController::Instance();
    // The flag is saved and put back rather than set to true, so a controller that had not been
    // initialised stays that way. Without an application controller there is nothing to hold back
    // or restore.
    const bool initialized = app != nullptr && app->Initialized;
    if (app != nullptr) {
        app->Initialized = false;
    }
    auto& controller = world.CreateGameObject("GameController").AddComponent<vyr::GameController>();
    controller.StopAllCoroutines();
    if (app != nullptr) {
        app->Initialized = initialized;
    }
    return controller;
}

void PrepareConsentedPlayer(const std::filesystem::path& dataFolder) {
    // The reset closes PlayerPrefs, so it has to come before Open, and the values can be written
    // only after that.
    AppWorld::ResetServices();
    engine::Application::SetPersistentDataPath(dataFolder.string());
    engine::PlayerPrefs::Open(dataFolder.string());
    engine::PlayerPrefs::SetInt(vyr::CheckForGDPR::SAVE_Gdpr, 1);
    // The present time is written in its binary form as text, so the entry is fresh on every run
    // instead of a fixed date.
    engine::PlayerPrefs::SetString(
        vyr::PremiumCurrencyController::SAVE_OldLastDailyReward,
        vyr::RecordText::ToText(vyr::BaseGameController::CurrentTime().ToBinary()));
}

ProgramScenes::ProgramScenes(const std::filesystem::path& dataFolder, int width, int height) {
    // Preferences and resolution are prepared before the world exists, so they are in place when
    // the first scene is built.
    PrepareConsentedPlayer(dataFolder);
    engine::Screen::SetResolution(width, height);
    world = std::make_unique<engine::World>();
    vyr::StartScene::Register(world->Scenes(), 0);
    vyr::MainGameScene::Register(world->Scenes(), 1);
    vyr::AppControllerScene::Register(world->Scenes(), 2);
    world->Scenes().LoadScene(0);
}

ProgramScenes::~ProgramScenes() {
    // The quit message goes out while the world and PlayerPrefs are both still usable. Closing
    // PlayerPrefs before the world is gone would take the store from components that write during
    // shutdown.
    world->SendApplicationQuit();
    world.reset();
    engine::PlayerPrefs::Close();
    AppWorld::ResetServices();
    engine::Screen::Reset();
}

bool ProgramScenes::Ready() {
    const vyr::GameController* game = vyr::BaseGameController::gameController.get();
    const vyr::AppController* app = vyr::BaseAppController::Instance();
    // The null tests come first because the later terms dereference the pointers. A loading screen
    // that is missing or still active counts as not ready.
    return game != nullptr && game->IsStarted() && app != nullptr && app->loadingScreen &&
           !app->loadingScreen->gameObject().activeSelf();
}

} // namespace vyrtest
