/*
 * A coroutine waits, then passes the scene load to the application controller as a callback;
 * without a controller it logs an error and loads nothing.
 */
#include "app/LoadNextSceneAfter.h"

#include "app/AppController.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "lib/DevLog.h"

namespace vyr {

void LoadNextSceneAfter::WaitAndLoadNextScene() {
    StartCoroutine(WaitAndLoad());
}

engine::Routine LoadNextSceneAfter::WaitAndLoad() {
    co_await engine::WaitForSeconds(delay);
    AppController* appController = BaseAppController::Instance();
    // Looked up only after the wait, so a controller created during the delay still counts.
    if (appController == nullptr) {
        DevLog::LogError(this, "[App] No application controller to load the next scene with; the start scene "
                               "needs an AppControllerLoader");
        co_return;
    }
    // The component may be gone when the callback runs, hence the Ref and its test.
    appController->ShowLoadingScreen([self = engine::Ref<LoadNextSceneAfter>(this)] {
        if (self) {
            self->LoadNextScene();
        }
    });
}

void LoadNextSceneAfter::LoadNextScene() const {
    engine::World* world = engine::World::Current();
    if (world == nullptr) {
        return;
    }
    // With the defaults "MainGame" is loaded by name and sceneIndex is ignored.
    if (useName) {
        world->Scenes().LoadSceneAsync(sceneName);
    } else {
        world->Scenes().LoadSceneAsync(sceneIndex);
    }
}

} // namespace vyr
