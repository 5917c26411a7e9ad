/*
 * Gives the scene's components short access to the stores, settings and game controller of the
 * application context, which is looked up anew on each call.
 */
#include "game/AppBehaviour.h"

namespace vyr {

IGameController* AppBehaviour::GameController() const {
    const AppContext* context = appController.context();
    // A live context can itself answer null, as it does while no game controller is present.
    return context != nullptr ? context->CurrentGameController() : nullptr;
}

GameSettings* AppBehaviour::GameSettings() const {
    const AppContext* context = appController.context();
    return context != nullptr ? context->GameSettings() : nullptr;
}

ISaveController* AppBehaviour::Preferences() const {
    const AppContext* context = appController.context();
    return context != nullptr ? context->PreferencesStore() : nullptr;
}

ISaveController* AppBehaviour::SaveGame() const {
    const AppContext* context = appController.context();
    return context != nullptr ? context->SaveGameStore() : nullptr;
}

} // namespace vyr
