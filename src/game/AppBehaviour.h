#pragma once

#include "engine/MonoBehaviour.h"
#include "game/AppContext.h"
#include "game/ControllerRef.h"

#include <concepts>

namespace vyr {

class AppController;
class IGameController;
class GameSettings;
class ISaveController;

// Base of the components of the application scene. The application controller initialises them in
// scene order; each stores itself in its own field of the controller first (SelfAssign).
class AppBehaviour : public engine::MonoBehaviour {
public:
    // Stores the link, registers with the controller, then runs OnInitialize.
    template <class Controller>
    requires std::convertible_to<Controller*, AppController*>
    void Initialize(Controller& controller) {
        appController = controller;
        SelfAssign(controller);
        OnInitialize();
    }
    // Each component reaches the controller's fields through appController, already set.
    virtual void SelfAssign(AppController& appController) = 0;

    // Each is null while the application controller is missing or destroyed.
    vyr::IGameController* GameController() const;
    vyr::GameSettings* GameSettings() const;
    ISaveController* Preferences() const;
    ISaveController* SaveGame() const;

protected:
    virtual void OnInitialize() = 0;

    // Its arrow reaches the controller through the floor's view of it.
    ContextRef<AppController, AppContext> appController;
};

} // namespace vyr
