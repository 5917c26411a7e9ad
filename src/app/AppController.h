#pragma once

#include "app/BaseAppController.h"
#include "engine/Event.h"
#include "game/AppContext.h"
#include "game/SessionAction.h"
#include "services/TimeFormatting.h"

#include <functional>
#include <vector>

namespace engine {
class Canvas;
}

namespace vyr {

class GameSettings;
class IAdController;
class IronSourceController;
class LocationFilter;
class RemoteController;
class SaveSlots;
class StageScript;
class TimelineIAP;
class UI_LoadingScreen;
template <class StateClass>
class PersistedAppBehaviour;

// Raised with the game controller when one attaches.
class GameLoadedEvent : public engine::Event<vyr::GameController*> {};

// The application controller of the persistent "AppController" scene: created once, kept alive across
// every scene load; owns the stores, the settings, the advertisement controller and the application
// components, and runs the loading screen around scene changes.
class AppController : public BaseAppController, public AppContext {
public:
    engine::Ref<IAdController> ironSource;
    engine::Ref<RemoteController> remoteSettings;
    engine::Ref<vyr::TimelineIAP> timelineIAP;
    engine::Ref<SaveSlots> saveSlots;
    // The last session action reported to analytics.
    SessionAction previousAction = SessionAction::End;
    engine::Ref<vyr::GameSettings> gameSettings;
    // Drawn over every scene with the game scene's main camera.
    engine::Ref<engine::Canvas> overlayCanvas;
    engine::Ref<UI_LoadingScreen> loadingScreen;
    GameLoadedEvent onGameControllerAttached;
    std::vector<engine::Ref<PersistedAppBehaviour<void>>> callSaveData;
    TimeFormatting timeFormatting;
    // The time-zone filter of the application scene; nothing reads its verdict.
    engine::Ref<LocationFilter> location;
    // While set, a finished scene load leaves the loading screen up.
    bool keepLoadingScreenUp = false;

    // Reports an action only when it differs from the last one reported.
    void LogSessionAction(SessionAction action, const StageScript* stage);
    // Opens the loading screen; the callback runs once it is fully shown.
    void ShowLoadingScreen(std::function<void()> callback);
    bool KeepLoadingScreenUp() const { return keepLoadingScreenUp; }
    void SetKeepLoadingScreenUp(bool keep) { keepLoadingScreenUp = keep; }
    // A scene change that cannot happen: the loading screen goes down over the scene that stays.
    void CancelSceneChange();
    IAdController* AdController() const { return ironSource.get(); }
    vyr::GameSettings* GameSettings() const final { return gameSettings.get(); }
    vyr::IGameController* CurrentGameController() const override;
    ISaveController* PreferencesStore() const override { return preferences.get(); }
    ISaveController* SaveGameStore() const override { return saveGame.get(); }
    vyr::Purchaser* PurchaserIAP() const override { return purchaser.get(); }

protected:
    void OnGameControllerAttached() override;
    // Creation: a second controller removes itself; the first stays for the whole run.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleSceneLoaded();
    engine::Routine CloseLoadingScreenWhenReleased();
    void CloseLoadingScreen();

    engine::ListenerId sceneLoadedListener_ = 0;
    engine::Coroutine waitingToClose_;
};

} // namespace vyr
