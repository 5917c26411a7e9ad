#include "game/AppBehaviour.h"

#include "app/AppController.h"

namespace vyr {

void AppBehaviour::Initialize(AppController& controller) {
    appController = controller;
    SelfAssign(controller);
    OnInitialize();
}

GameController* AppBehaviour::GameController() const {
    AppController* controller = appController.get();
    return controller != nullptr ? controller->gameController.get() : nullptr;
}

GameSettings* AppBehaviour::GameSettings() const {
    AppController* controller = appController.get();
    return controller != nullptr ? controller->GameSettings() : nullptr;
}

ISaveController* AppBehaviour::Preferences() const {
    AppController* controller = appController.get();
    return controller != nullptr ? controller->preferences.get() : nullptr;
}

ISaveController* AppBehaviour::SaveGame() const {
    AppController* controller = appController.get();
    return controller != nullptr ? controller->saveGame.get() : nullptr;
}

} // namespace vyr
