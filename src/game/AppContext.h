#pragma once

namespace vyr {

class GameController;
class GameSettings;
class ISaveController;

// What the application components' base asks of the application controller, which fills it.
class AppContext {
public:
    AppContext() = default;
    AppContext(const AppContext&) = default;
    AppContext& operator=(const AppContext&) = default;
    virtual ~AppContext() = default;

    // Each null while missing.
    virtual vyr::GameController* CurrentGameController() const = 0;
    virtual vyr::GameSettings* GameSettings() const = 0;
    virtual ISaveController* PreferencesStore() const = 0;
    virtual ISaveController* SaveGameStore() const = 0;
};

} // namespace vyr
