#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/ControllerRef.h"

#include <functional>

namespace vyr {

class AppController;
class AudioController;
class GameController;
class GameSettings;
class IGameController;
class ISaveController;
class InternetCheckScript;
class Purchaser;
class RemoteController;
class TimelineIAP;
class UI_LoadingScreen;
struct TimeFormatting;

// Raised with the game controller when one attaches.
class GameLoadedEvent : public engine::Event<vyr::GameController*> {};

// The application controller as its components and the subsystems see it: the stores and components it
// holds under their own names, and the services they call. The application controller of app/ fills it.
class AppContext {
public:
    AppContext() = default;
    AppContext(const AppContext&) = default;
    AppContext& operator=(const AppContext&) = default;
    virtual ~AppContext() = default;

    // The live application controller, set when it is created; the arrow reaches it through this view.
    static inline ContextRef<vyr::AppController, AppContext> instance;
    // Null before one exists.
    static AppContext* Current() { return instance.context(); }
    static bool HasInstance() { return instance.get() != nullptr; }
    // Loads "AppController" additively unless a controller exists or that scene is already loaded.
    static void LoadAppController();

    static constexpr const char* SceneName = "AppController";

    // Set up with the scene; they may be one and the same store.
    engine::Ref<ISaveController> preferences;
    engine::Ref<ISaveController> saveGame;
    // Set once start-up is complete; the game controller waits for it.
    bool Initialized = false;
    // Raised during every save of the game; components with a record listen with their SaveData.
    engine::Event<> onSave;
    // The application components, each stored by its own SelfAssign.
    engine::Ref<vyr::AudioController> audioController;
    engine::Ref<Purchaser> purchaser;
    engine::Ref<InternetCheckScript> internetCheck;
    engine::Ref<RemoteController> remoteSettings;
    engine::Ref<vyr::TimelineIAP> timelineIAP;
    engine::Ref<vyr::GameSettings> gameSettings;
    engine::Ref<UI_LoadingScreen> loadingScreen;
    GameLoadedEvent onGameControllerAttached;
    // While set, a finished scene load leaves the loading screen up.
    bool keepLoadingScreenUp = false;

    void Save() { onSave.Invoke(); }
    bool KeepLoadingScreenUp() const { return keepLoadingScreenUp; }
    void SetKeepLoadingScreenUp(bool keep) { keepLoadingScreenUp = keep; }

    // Each null while missing.
    virtual vyr::IGameController* CurrentGameController() const = 0;
    virtual vyr::GameSettings* GameSettings() const = 0;
    virtual ISaveController* PreferencesStore() const = 0;
    virtual ISaveController* SaveGameStore() const = 0;
    virtual vyr::Purchaser* PurchaserIAP() const = 0;

    // The time formats of the application scene.
    virtual const TimeFormatting& TimeFormats() const = 0;
    // Opens the loading screen; the callback runs once it is fully shown.
    virtual void ShowLoadingScreen(std::function<void()> callback) = 0;
    // Remembers the scene left and the active one.
    virtual void SetCurrentScene() = 0;
};

} // namespace vyr
