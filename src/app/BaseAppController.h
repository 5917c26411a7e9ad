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
class GameController;

// The part of the application controller that holds the stores, the application components and the
// scene bookkeeping. There is one live instance for the whole run.
class BaseAppController : public engine::MonoBehaviour, public AppContext {
public:
    // The application components in scene order; empty slots are skipped.
    std::vector<engine::Ref<AppBehaviour>> appBehaviours;
    engine::Ref<vyr::GameController> gameController;
    int previousScene = -1;
    int currentScene = -1;

    // The live application controller; null before one exists.
    static AppController* Instance() { return AppContext::instance.get(); }

    void AttachGameController(vyr::GameController& controller);
    // Initialises the stores, then every application component in order.
    virtual void HandleReload();
    void SetCurrentScene() override;
    int PreviousScene() const { return previousScene; }
    void DeleteSaveGame();
    void DeletePreferences();
    // Save game first, then the preferences.
    void DeleteFullReset();

protected:
    virtual void OnGameControllerAttached() = 0;
    void InitializeStores();
    void InitializeAppBehaviours();
};

} // namespace vyr
