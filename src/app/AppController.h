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

class IAdController;
class IronSourceController;
class LocationFilter;
class SaveSlots;
class StageScript;
template <class StateClass>
class PersistedAppBehaviour;

// The application controller of the persistent "AppController" scene: created once, kept alive across
// every scene load; owns the stores, the settings, the advertisement controller and the application
// components, and runs the loading screen around scene changes.
class AppController : public BaseAppController {
public:
    engine::Ref<IAdController> ironSource;
    engine::Ref<SaveSlots> saveSlots;
    // The last session action reported to analytics.
    SessionAction previousAction = SessionAction::End;
    // Drawn over every scene with the game scene's main camera.
    engine::Ref<engine::Canvas> overlayCanvas;
    std::vector<engine::Ref<PersistedAppBehaviour<void>>> callSaveData;
    TimeFormatting timeFormatting;
    // The time-zone filter of the application scene; nothing reads its verdict.
    engine::Ref<LocationFilter> location;

    // Reports an action only when it differs from the last one reported.
    void LogSessionAction(SessionAction action, const StageScript* stage);
    void ShowLoadingScreen(std::function<void()> callback) override;
    const TimeFormatting& TimeFormats() const override { return timeFormatting; }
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
