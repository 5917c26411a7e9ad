/*
 * Runs a game session: it publishes itself as the shared controller, starts and pauses play,
 * initialises registered listeners and keeps progress and counters in two stores. The stores
 * belong to the application controller and are looked up on every access, which throws
 * std::logic_error while they are missing, so storage calls have to wait until that controller
 * exists. SaveData writes nothing until StartGame has marked the state as started.
 */
#include "app/BaseGameController.h"

#include "app/AppController.h"
#include "app/AppVersion.h"
#include "app/GameController.h"
#include "engine/Application.h"
#include "game/GameBehaviour.h"
#include "game/PersistedGameBehaviour.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "services/Analytics.h"
#include "services/FirebaseCore.h"

#include <algorithm>
#include <stdexcept>

namespace vyr {

void BaseGameController::Awake() {
    // Set before the application controller is loaded, so code that runs during the load can
    // already find this instance.
    AbstractGameController::instance = this;
    FirebaseCore::Initialize();
    BaseAppController::LoadAppController();
}

// Duplicates are kept: a listener added twice is initialised twice by each InitializePlugins pass.
void BaseGameController::AddRestartListener(GameBehaviour& gb) {
    additionalInitializers.emplace_back(&gb);
}

void BaseGameController::SetGameTime(float seconds) {
    if (gameState) {
        gameState->gameTime = seconds;
    }
}

void BaseGameController::StartGame() {
    UnpauseGame();
    // On a first start isStarted is still unset here, so a SaveData call made during FirstRun
    // returns without writing.
    FirstRun();
    if (gameState) {
        gameState->isStarted = true;
    }
    // A missing count reads as 0, so the first game stores 1.
    SetGameCount(GameCount() + 1);
}

void BaseGameController::UnpauseGame() {
    // Starting, and every reward or closed overlay, unpauses: only an actual pause ending is worth a line.
    if (gameState && gameState->isPaused) {
        gameState->isPaused = false;
        DevLog::LogForced(this, "game unpaused");
    }
}

void BaseGameController::PauseGame() {
    if (gameState) {
        gameState->isPaused = true;
    }
    DevLog::LogForced(this, "game paused");
}

void BaseGameController::InitializeStorage() {
    ISaveController& preferences = Preferences();
    preferences.Initialize(this);
    ISaveController& saveGame = SaveGame();
    if (&saveGame != &preferences) {
        saveGame.Initialize(this);
    }
}

void BaseGameController::InitializePlugins() {
    // A copy: a component may register further ones while it initialises.
    const std::vector<engine::Ref<GameBehaviour>> listeners = additionalInitializers;
    for (const engine::Ref<GameBehaviour>& listener : listeners) {
        if (listener && gameController) {
            listener->Initialize(*gameController.get());
        }
    }
}

void BaseGameController::DeleteSaveGame() {
    SaveGame().DeleteAll();
}

void BaseGameController::DeletePreferences() {
    Preferences().DeleteAll();
}

void BaseGameController::SaveData() {
    if (!gameState || !gameState->isStarted || blockSaveData) {
        return;
    }
    // Components and the version go first, so that what they put into the store is included in the
    // Save that follows.
    for (const engine::Ref<PersistedGameBehaviour<void>>& component : callSaveData) {
        if (component) {
            component->SaveData();
        }
    }
    SaveVersionInfo();
    ISaveController& saveGame = SaveGame();
    saveGame.Save();
    ISaveController& preferences = Preferences();
    if (&preferences != &saveGame) {
        preferences.Save();
    }
}

void BaseGameController::SaveVersionInfo() {
    SaveGame().SetString(SAVE_LastVersion, engine::Application::version());
}

void BaseGameController::OnApplicationPause(bool paused) {
    // Mobile systems may end a paused application without further notice, so progress is saved on
    // the way out.
    if (paused) {
        SaveData();
    }
    // The attribution service reconnects on resume; it has nothing to do on pause.
}

int BaseGameController::RunsPlayed() const {
    return Preferences().GetInt(SAVE_Runs, 0);
}

// Updates the field and the store together; RunsPlayed reads the store, not the field.
void BaseGameController::SetRunsPlayed(int runs) {
    runsPlayed = runs;
    Preferences().SetInt(SAVE_Runs, runs);
}

int BaseGameController::LaunchCount() const {
    return Preferences().GetInt(SAVE_LaunchCount, 0);
}

int BaseGameController::GameCount() const {
    return Preferences().GetInt(SAVE_GameCount, 0);
}

void BaseGameController::SetGameCount(int count) {
    Preferences().SetInt(SAVE_GameCount, count);
}

// Reading also records: the first call on a save without the key stores the running version, and
// later calls return that one even after an update.
std::string BaseGameController::FirstVersion() {
    ISaveController& saveGame = SaveGame();
    if (!saveGame.HasKey(SAVE_FirstVersion)) {
        saveGame.SetString(SAVE_FirstVersion, engine::Application::version());
    }
    return saveGame.GetString(SAVE_FirstVersion, engine::Application::version());
}

// The check writes as well, so its answer can change between calls. On an empty save the first
// call records the first version and gives true; a second call before any SaveData finds no last
// version, records it and gives false; a third finds the two equal and gives true.
bool BaseGameController::HasLatestSaveGame() {
    ISaveController& saveGame = SaveGame();
    const std::string& current = engine::Application::version();
    if (!saveGame.HasKey(SAVE_FirstVersion)) {
        saveGame.SetString(SAVE_FirstVersion, current);
        return true;
    }
    if (!saveGame.HasKey(SAVE_LastVersion)) {
        saveGame.SetString(SAVE_LastVersion, current);
        return false;
    }
    return saveGame.GetString(SAVE_LastVersion, "") == current;
}

bool BaseGameController::IsCohort(std::span<const CohortType> tests) const {
    // Without a game state, or with an empty list, the answer is false.
    return gameState && std::find(tests.begin(), tests.end(), gameState->cohort) != tests.end();
}

void BaseGameController::OnCohortChanged(CohortType cohort) {
    Analytics::LogCohort(cohort);
}

ISaveController& BaseGameController::Preferences() const {
    vyr::AppController* controller = AppController();
    if (controller == nullptr || !controller->preferences) {
        throw std::logic_error("[Game] The preferences store is missing: no application controller yet");
    }
    return *controller->preferences;
}

// May return the same object as Preferences, so callers that initialise or save both compare the
// addresses first.
ISaveController& BaseGameController::SaveGame() const {
    vyr::AppController* controller = AppController();
    if (controller == nullptr || !controller->saveGame) {
        throw std::logic_error("[Game] The save-game store is missing: no application controller yet");
    }
    return *controller->saveGame;
}

void BaseGameController::ThrowMissingGameSettings() {
    throw std::logic_error("[Game] The game settings are missing: no application controller yet");
}

} // namespace vyr
