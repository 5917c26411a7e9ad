/*
 * Keeps one application controller alive across scene loads and lowers the loading screen after
 * them. Awake must claim the shared instance before OnEnable runs, since OnEnable subscribes to
 * scene loads for that instance alone. Each load then either closes the screen at once or starts a
 * coroutine that waits for keepLoadingScreenUp to clear.
 */
#include "app/AppController.h"

#include "app/GameController.h"
#include "battle/StageScript.h"
#include "economy/Purchaser.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/UI_LoadingScreen.h"
#include "services/Analytics.h"
#include "services/FirebaseCore.h"
#include "services/IronSourceController.h"

namespace vyr {

vyr::IGameController* AppController::CurrentGameController() const {
    return gameController.get();
}

void AppController::Awake() {
    if (instance && instance.get() != this) {
        // A second copy (the scene loaded twice) goes without touching the stores.
        Destroy(&transform().root().gameObject());
        return;
    }
    DontDestroyOnLoad(&transform().root().gameObject());
    instance = this;
    keepLoadingScreenUp = true;
    HandleReload();
    FirebaseCore::Initialize();
    Initialized = true;
}

void AppController::OnEnable() {
    engine::World* world = engine::World::Current();
    // The listener id doubles as the subscribed flag, so enabling twice adds one listener.
    if (instance.get() != this || world == nullptr || sceneLoadedListener_ != 0) {
        return;
    }
    sceneLoadedListener_ = world->Scenes().sceneLoaded.AddListener(
        [self = engine::Ref<AppController>(this)](engine::Scene, engine::LoadSceneMode) {
            if (self) {
                self->HandleSceneLoaded();
            }
        });
}

void AppController::OnDisable() {
    engine::World* world = engine::World::Current();
    if (sceneLoadedListener_ != 0 && world != nullptr) {
        world->Scenes().sceneLoaded.RemoveListener(sceneLoadedListener_);
    }
    // Cleared even when the world is gone, so a later OnEnable can subscribe again.
    sceneLoadedListener_ = 0;
}

void AppController::HandleSceneLoaded() {
    if (!keepLoadingScreenUp) {
        CloseLoadingScreen();
        return;
    }
    // A load arriving during the wait replaces the old coroutine, leaving one to close the screen.
    if (waitingToClose_) {
        StopCoroutine(waitingToClose_);
    }
    waitingToClose_ = StartCoroutine(CloseLoadingScreenWhenReleased());
}

engine::Routine AppController::CloseLoadingScreenWhenReleased() {
    co_await engine::WaitWhile([this] { return keepLoadingScreenUp; });
    waitingToClose_ = {};
    CloseLoadingScreen();
}

void AppController::CancelSceneChange() {
    keepLoadingScreenUp = false;
    if (waitingToClose_) {
        StopCoroutine(waitingToClose_);
        waitingToClose_ = {};
    }
    CloseLoadingScreen();
}

void AppController::CloseLoadingScreen() {
    if (loadingScreen) {
        loadingScreen->Close();
    }
}

void AppController::OnGameControllerAttached() {
    // This may be null: the purchaser and the event still receive it, while the canvas keeps its
    // previous camera.
    vyr::GameController* controller = gameController.get();
    if (purchaser) {
        purchaser->AttachGameController(controller);
    }
    if (overlayCanvas && controller != nullptr) {
        overlayCanvas->SetWorldCamera(controller->mainCamera.get());
    }
    onGameControllerAttached.Invoke(controller);
}

void AppController::LogSessionAction(SessionAction action, const StageScript* stage) {
    // The stage is not compared, so the same action for another stage is dropped too. As
    // previousAction starts at End, an End before any other action is not reported.
    if (action == previousAction) {
        return;
    }
    Analytics::LogSessionAction(action, stage);
    previousAction = action;
}

void AppController::ShowLoadingScreen(std::function<void()> callback) {
    if (!loadingScreen) {
        // Nothing to wait for: the scene change goes ahead.
        if (callback) {
            callback();
        }
        return;
    }
    loadingScreen->Open(std::move(callback));
}

} // namespace vyr
