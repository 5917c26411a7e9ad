#pragma once

#include "app/IGameClock.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "lib/AbstractGameController.h"
#include "services/CohortType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vyr {

enum class CardID : std::int32_t;
class ABTestController;
class AppController;
class ArtSettings;
class GameBehaviour;
class GameController;
class GameSettings;
class ISaveController;
class UIController;
template <class StateClass>
class PersistedGameBehaviour;

// The game controller's base: the runtime game state, the stores and settings of the application
// controller, and the game's clock of timestamps.
class BaseGameController : public AbstractGameController, public IGameClock {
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

    // Components that have no owner put themselves on the restart list when they are created.
    void AddRestartListener(GameBehaviour& gb);

    bool IsStarted() const { return gameState && gameState->isStarted; }
    bool IsPaused() const { return gameState && gameState->isPaused; }
    float GameTime() const override { return gameState ? gameState->gameTime : 0.0f; }
    void SetGameTime(float seconds) override;
    // True without a game state, before it has started, and while it is paused.
    virtual bool IsNotRunning() const { return !gameState || !gameState->isStarted || gameState->isPaused; }
    virtual bool IsRunning() const { return !IsNotRunning(); }

    // The application controller's stores and settings; throw while they are missing.
    ISaveController& Preferences() const;
    ISaveController& SaveGame() const;
    vyr::GameSettings& GameSettings() const;
    static vyr::AppController* AppController();

    // The device clock, in UTC: every timestamp of the game comes from it.
    static DateTime CurrentTime();
    DateTime UtcNow() const override { return CurrentTime(); }

protected:
    // The first step of the creation: this is the current game controller.
    void Awake() override;
};

} // namespace vyr
