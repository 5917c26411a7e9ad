#include "app/AppTestSupport.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "platform/AppAnalytics.h"
#include "platform/AudioToolkit.h"
#include "platform/Localization.h"
#include "services/FirebaseCore.h"

namespace vyrtest {

float MemoryStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<float>(found->second)) {
        return defaultValue;
    }
    return std::get<float>(found->second);
}

int MemoryStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return defaultValue;
    }
    return std::get<std::string>(found->second);
}

void MemoryStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    ++writes[key];
}

void MemoryStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    ++writes[key];
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    ++writes[key];
}

int MemoryStore::TotalWrites() const {
    int total = 0;
    for (const auto& [key, count] : writes) {
        total += count;
    }
    return total;
}

void AppWorld::ResetServices() {
    engine::Application::Reset();
    engine::PlayerPrefs::Close();
    platform::AppAnalytics::Reset();
    platform::AudioToolkit::Reset();
    platform::Localization::Reset();
    vyr::FirebaseCore::Reset();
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
