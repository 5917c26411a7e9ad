#include "app/AppTestSupport.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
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

AppWorld::~AppWorld() {
    ResetServices();
}

vyr::AppController& AppWorld::MakeAppController(const std::string& name) {
    engine::GameObject& root = world.CreateGameObject(name);
    root.SetActive(false);
    auto& controller = root.AddComponent<vyr::AppController>();
    engine::GameObject& storeObject = world.CreateGameObject("Stores", &root.transform());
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

} // namespace vyrtest
