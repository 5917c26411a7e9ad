#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

class AppController;
class GameController;
class GameSettings;
class ISaveController;

// Base of the components of the application scene. The application controller initialises them in
// scene order; each stores itself in its own field of the controller first (SelfAssign).
class AppBehaviour : public engine::MonoBehaviour {
public:
    // Stores the link, registers with the controller, then runs OnInitialize.
    virtual void Initialize(AppController& appController);
    virtual void SelfAssign(AppController& appController) = 0;

    // Each is null while the application controller is missing or destroyed.
    vyr::GameController* GameController() const;
    vyr::GameSettings* GameSettings() const;
    ISaveController* Preferences() const;
    ISaveController* SaveGame() const;

protected:
    virtual void OnInitialize() = 0;

    engine::Ref<AppController> appController;
};

} // namespace vyr
