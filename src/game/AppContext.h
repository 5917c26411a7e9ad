#pragma once

#include "game/ControllerRef.h"

namespace vyr {

class AppController;
class GameSettings;
class IGameController;
class ISaveController;
class Purchaser;

// What the application components' base asks of the application controller, which fills it.
class AppContext {
public:
    AppContext() = default;
    AppContext(const AppContext&) = default;
    AppContext& operator=(const AppContext&) = default;
    virtual ~AppContext() = default;

    // The live application controller, set when it is created; the arrow reaches it through this view.
    static inline ContextRef<vyr::AppController, AppContext> instance;
    // Null before one exists.
    static AppContext* Current() { return instance.context(); }

    // Each null while missing.
    virtual vyr::IGameController* CurrentGameController() const = 0;
    virtual vyr::GameSettings* GameSettings() const = 0;
    virtual ISaveController* PreferencesStore() const = 0;
    virtual ISaveController* SaveGameStore() const = 0;
    virtual vyr::Purchaser* PurchaserIAP() const = 0;
};

} // namespace vyr
