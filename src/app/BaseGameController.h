#pragma once

#include "app/AppController.h"
#include "app/BaseAppController.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/CohortType.h"
#include "game/IGameController.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vyr {

class ABTestController;
class Analytics;
class AppController;
class GameBehaviour;
class GameSettings;
class ISaveController;
template <class StateClass>
class PersistedGameBehaviour;

// The game controller's base: the launch and play counters, the version keys of the save game, the
// restart and save lists, and the game's clock of timestamps.
class BaseGameController : public IGameController {
public:
    using Analytics = vyr::Analytics;

    static constexpr const char* SAVE_FirstVersion = "FirstTimeAppVersion";
    static constexpr const char* SAVE_LastVersion = "LastAppVersion";
    static constexpr const char* SAVE_GameCount = "GameCount";
    static constexpr const char* SAVE_LaunchCount = "LaunchCount";
    static constexpr const char* SAVE_Runs = "Runs";

    engine::Ref<ABTestController> abTestController;
    // The restart list and the save list.
    std::vector<engine::Ref<GameBehaviour>> additionalInitializers;
    std::vector<engine::Ref<PersistedGameBehaviour<void>>> callSaveData;
    engine::Event<float> onGameTime;
    engine::Event<float> onGameOver;
    // Blocks the base save; nothing sets it.
    bool blockSaveData = false;
    bool IsFirstRun = false;

    // Components that have no owner put themselves on the restart list when they are created.
    void AddRestartListener(GameBehaviour& gb) override;

    void SetGameTime(float seconds) override;

    virtual void StartGame();
    void UnpauseGame() override;
    void PauseGame() override;
    virtual void InitializeStorage();
    virtual void InitializeUI();
    virtual void InitializePlugins();
    virtual void DeleteSaveGame();
    virtual void DeletePreferences();
    virtual void FirstRun() {}
    // The full save; the base has only the base save.
    void Save() override { SaveData(); }
    virtual void DestroySaveGame() {}
    // The save list, the version key and both stores written out; skipped before the game has
    // started and while blocked.
    void SaveData() override;
    void SaveVersionInfo();

    int RunsPlayed() const;
    void SetRunsPlayed(int runs);
    void AddOnePlay() { SetRunsPlayed(RunsPlayed() + 1); }
    void ResetRuns() { SetRunsPlayed(0); }
    int LaunchCount() const;
    int GameCount() const;
    void SetGameCount(int count);
    std::string FirstVersion() override;
    bool HasLatestSaveGame();

    bool IsCohort(std::span<const CohortType> tests) const override;
    void OnCohortChanged(CohortType cohort);
    void DebugSetCohort(int) {}

    // The application controller's stores and settings; throw while they are missing.
    ISaveController& Preferences() const override;
    ISaveController& SaveGame() const override;
    // Inline: towers and timers ask for it several times a frame.
    vyr::GameSettings& GameSettings() const override {
        const vyr::AppController* controller = AppController();
        vyr::GameSettings* settings = controller != nullptr ? controller->GameSettings() : nullptr;
        if (settings == nullptr) {
            ThrowMissingGameSettings();
        }
        return *settings;
    }
    static vyr::AppController* AppController() { return BaseAppController::Instance(); }

    DateTime UtcNow() const override { return CurrentTime(); }

protected:
    // The first step of the creation: this is the current game controller.
    void Awake() override;
    void OnApplicationQuit() override { SaveData(); }
    void OnApplicationPause(bool paused) override;
    void ResetUI() { InitializeUI(); }
    void ResetPlugins() { InitializePlugins(); }

private:
    // Out of line, so that the inline settings read keeps no room for the message.
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowMissingGameSettings();
};

} // namespace vyr
