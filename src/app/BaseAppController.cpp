/*
 * Brings the stores up before handing the live controller to the application components, so a
 * component initialised by HandleReload finds them initialised. Missing stores and empty component
 * slots are skipped without a report.
 */
#include "app/BaseAppController.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/AppBehaviour.h"
#include "lib/ISaveController.h"

namespace vyr {

void BaseAppController::AttachGameController(vyr::GameController& controller) {
    gameController = controller;
    OnGameControllerAttached();
}

void BaseAppController::HandleReload() {
    InitializeStores();
    InitializeAppBehaviours();
}

void BaseAppController::InitializeStores() {
    if (preferences) {
        preferences->Initialize(nullptr);
    }
    // Both references may name one store, which is then initialised just once.
    if (saveGame && saveGame != preferences) {
        saveGame->Initialize(nullptr);
    }
}

void BaseAppController::InitializeAppBehaviours() {
    AppController* controller = Instance();
    // Without a live instance there is nothing to pass on, and the components stay uninitialised.
    if (controller == nullptr) {
        return;
    }
    for (const engine::Ref<AppBehaviour>& behaviour : appBehaviours) {
        if (behaviour) {
            behaviour->Initialize(*controller);
        }
    }
}

void BaseAppController::SetCurrentScene() {
    // The old index has to be copied before it is overwritten; without a current world the new one
    // is -1.
    previousScene = currentScene;
    engine::World* world = engine::World::Current();
    currentScene = world != nullptr ? world->Scenes().GetActiveScene().buildIndex() : -1;
}

void BaseAppController::DeleteSaveGame() {
    if (saveGame) {
        saveGame->DeleteAll();
    }
}

void BaseAppController::DeletePreferences() {
    if (preferences) {
        preferences->DeleteAll();
    }
}

void BaseAppController::DeleteFullReset() {
    DeleteSaveGame();
    DeletePreferences();
}

} // namespace vyr
