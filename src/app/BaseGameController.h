#pragma once

#include "app/AppController.h"
#include "app/BaseAppController.h"
#include "app/IGameClock.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/CohortType.h"
#include "game/GameContext.h"
#include "lib/AbstractGameController.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vyr {

enum class CardID : std::int32_t;
class ABTestController;
class Analytics;
class AppController;
class ArtSettings;
class GameBehaviour;
class GameController;
class GameSettings;
class ISaveController;
class UIController;
template <class StateClass>
class PersistedGameBehaviour;

// The game controller's base: the runtime game state, the launch and play counters, the version keys
// of the save game, the restart and save lists, and the game's clock of timestamps.
class BaseGameController : public AbstractGameController, public IGameClock, public GameContext {
public:
    // The runtime state of one game; never saved.
    struct GameState {
        bool isStarted = false;
        bool isPaused = false;
        float gameTime = 0.0f;
        bool stageLoading = false;
        bool isTutorial = false;
        bool isCalculationsDirty = false;
        bool isStashDirty = false;
        bool isRouletteDirty = false;
        std::vector<CardID> gachaUpgradedTowers;
        CohortType cohort = CohortType::Control;
    };

    using Analytics = vyr::Analytics;

    static constexpr const char* SAVE_FirstVersion = "FirstTimeAppVersion";
    static constexpr const char* SAVE_LastVersion = "LastAppVersion";
    static constexpr const char* SAVE_GameCount = "GameCount";
    static constexpr const char* SAVE_LaunchCount = "LaunchCount";
    static constexpr const char* SAVE_RewardedVideo_Counter = "Count_RV";
    static constexpr const char* SAVE_Runs = "Runs";

    engine::Ref<ABTestController> abTestController;
    engine::Ref<UIController> uiController;
    engine::Ref<vyr::ArtSettings> artSettings;
    // The restart list and the save list.
    std::vector<engine::Ref<GameBehaviour>> additionalInitializers;
    std::vector<engine::Ref<PersistedGameBehaviour<void>>> callSaveData;
    // None until the game's start creates it.
    std::optional<GameState> gameState;
    // The current game controller, set when it is created.
    static inline engine::Ref<vyr::GameController> gameController;
    engine::Event<> onGameInit;
    engine::Event<float> onGameTime;
    engine::Event<float> onGameOver;
    int runsPlayed = 0;
    // Blocks the base save; nothing sets it.
    bool blockSaveData = false;
    bool IsFirstRun = false;

    // Components that have no owner put themselves on the restart list when they are created.
    void AddRestartListener(GameBehaviour& gb);

    bool IsStarted() const { return gameState && gameState->isStarted; }
    bool IsPaused() const { return gameState && gameState->isPaused; }
    float GameTime() const override { return gameState ? gameState->gameTime : 0.0f; }
    void SetGameTime(float seconds) override;
    // True without a game state, before it has started, and while it is paused.
    bool IsNotRunning() const final { return !gameState || !gameState->isStarted || gameState->isPaused; }
    bool IsRunning() const final { return !IsNotRunning(); }

    virtual void StartGame();
    virtual void UnpauseGame();
    virtual void PauseGame();
    virtual void InitializeStorage();
    virtual void InitializeUI();
    virtual void InitializePlugins();
    virtual void DeleteSaveGame();
    virtual void DeletePreferences();
    virtual void FirstRun() {}
    // The full save; the base has only the base save.
    virtual void Save() { SaveData(); }
    virtual void DestroySaveGame() {}
    // The save list, the version key and both stores written out; skipped before the game has
    // started and while blocked.
    void SaveData();
    void SaveVersionInfo();

    int RunsPlayed() const;
    void SetRunsPlayed(int runs);
    void AddOnePlay() { SetRunsPlayed(RunsPlayed() + 1); }
    void ResetRuns() { SetRunsPlayed(0); }
    int LaunchCount() const;
    int GameCount() const;
    void SetGameCount(int count);
    std::string FirstVersion();
    bool HasLatestSaveGame();

    bool IsCohort(std::span<const CohortType> tests) const override;
    CohortType Cohort() const { return gameState ? gameState->cohort : CohortType::Control; }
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

    // The device clock, in UTC: every timestamp of the game comes from it.
    static DateTime CurrentTime();
    DateTime UtcNow() const override { return CurrentTime(); }
    // The device's local time, for planning local notifications.
    static DateTime LocalNow();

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
