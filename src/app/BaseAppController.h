#pragma once

#include "engine/Event.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "game/AppContext.h"

#include <optional>
#include <vector>

namespace vyr {

class AppBehaviour;
class AppController;
class AudioController;
class GameController;
class ISaveController;
class InternetCheckScript;
class Purchaser;

// The part of the application controller that holds the stores, the application components and the
// scene bookkeeping. There is one live instance for the whole run.
class BaseAppController : public engine::MonoBehaviour {
public:
    // Set up with the scene; they may be one and the same store.
    engine::Ref<ISaveController> preferences;
    engine::Ref<ISaveController> saveGame;
    // Set once start-up is complete; the game controller waits for it.
    bool Initialized = false;
    // The application components in scene order; empty slots are skipped.
    std::vector<engine::Ref<AppBehaviour>> appBehaviours;
    // Raised during every save of the game; components with a record listen with their SaveData.
    engine::Event<> onSave;
    engine::Ref<vyr::GameController> gameController;
    int previousScene = -1;
    int currentScene = -1;
    engine::Ref<vyr::AudioController> audioController;
    engine::Ref<Purchaser> purchaser;
    engine::Ref<InternetCheckScript> internetCheck;

    // The live application controller; null before one exists.
    static AppController* Instance() { return AppContext::instance.get(); }
    static bool HasInstance() { return Instance() != nullptr; }
    // Loads "AppController" additively unless a controller exists or that scene is already loaded.
    static void LoadAppController();

    void AttachGameController(vyr::GameController& controller);
    // Initialises the stores, then every application component in order.
    virtual void HandleReload();
    void Save() { onSave.Invoke(); }
    void SetCurrentScene();
    int PreviousScene() const { return previousScene; }
    void DeleteSaveGame();
    void DeletePreferences();
    // Save game first, then the preferences.
    void DeleteFullReset();

    static constexpr const char* SceneName = "AppController";

protected:
    virtual void OnGameControllerAttached() = 0;
    void InitializeStores();
    void InitializeAppBehaviours();
};

} // namespace vyr
