#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/CardID.h"
#include "game/CohortType.h"
#include "game/ControllerRef.h"
#include "game/GameContext.h"
#include "game/IGameClock.h"
#include "game/IPlayerController.h"
#include "game/IPremiumCurrencyController.h"
#include "game/ITournamentView.h"
#include "game/InteractionBlocker.h"
#include "lib/AbstractGameController.h"
#include "lib/DateTime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace vyr {

enum class CurrencyType : std::int32_t;
enum class HapticFeedback : std::int32_t;
enum class KickstartType : std::int32_t;
enum class ResourceItemType : std::int32_t;
class AchievementController;
class AdRewardsController;
class AdSettings;
class AutoMergeController;
class BigValue;
class BonusUIController;
class IBonusOverviewScript;
class IBonusUIController;
class BoonController;
class CardController;
class CardEffectsController;
class CheckForGDPR;
class CreepScript;
class EffectsController;
class GameBehaviour;
class GameController;
class HapticController;
class IBoonController;
class ICardController;
class IInGameMenu;
class ILootbox;
class InGameMenu;
class IInfoScript;
class IPurchaser;
class InfoScript;
class ITutorialGate;
class LevelManagerScript;
class ILevelManager;
class MediumCurrencyController;
class NotificationController;
class OldOfferController;
class PlayerController;
class PremiumCurrencyController;
class Purchaser;
class RateUsController;
class StageCamera;
class StageController;
class IStageController;
class StageScript;
class IStageScript;
class ITopUI;
class IUIController;
class TimelineIAP;
class TournamentController;
class TowerBonusOverview;
class TowerLocationScript;
class TutorialController;
class UIController;
class WorldMapSetup;

// The game controller as the subsystems see it: the components it holds under their own names, the
// state and keys they read, and the calls they make on it. The game controller of app/ fills it, so the
// subsystems reach it without its header.
class IGameController : public AbstractGameController, public IGameClock, public GameContext {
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

    static constexpr const char* SAVE_RewardedVideo_Counter = "Count_RV";
    static constexpr const char* SAVE_ShownMergeInfo = "ShownMergeInfo";
    static constexpr const char* SAVE_ShownTowerPickupInfo = "ShownTowerPickupInfo";
    static constexpr const char* SAVE_EnemyInfoShown = "EnemyInfoShown";

    static constexpr int layerTowers = 8;
    static constexpr int layerEnemies = 9;
    static constexpr int layerProjectiles = 10;
    static constexpr int layerPremium = 11;
    static constexpr int layerPickup = 13;

    // The current game controller, set when it is created; the arrow reaches it through this view.
    static inline ContextRef<vyr::GameController, IGameController> gameController;

    // Set up with the scene.
    ContextRef<UIController, IUIController> uiController;
    engine::Ref<vyr::ArtSettings> artSettings;
    engine::Ref<StageCamera> gameCamera;
    ContextRef<LevelManagerScript, ILevelManager> levelManager;
    ContextRef<InfoScript, IInfoScript> infoBox;
    ContextRef<vyr::StageController, IStageController> stageController;
    ContextRef<vyr::PlayerController, IPlayerController> playerController;
    ControllerRef<vyr::CardController, ICardController> cardController;
    ControllerRef<vyr::TutorialController, ITutorialGate> tutorialController;
    engine::Ref<MediumCurrencyController> mediumCurrency;
    ContextRef<PremiumCurrencyController, IPremiumCurrencyController> premium;
    engine::Ref<WorldMapSetup> worldSetup;
    engine::Ref<AchievementController> achievements;
    engine::Ref<EffectsController> effects;
    engine::Ref<NotificationController> notifications;
    engine::Ref<vyr::CheckForGDPR> checkForGDPR;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<vyr::OldOfferController> offerController;
    ContextRef<TournamentController, ITournamentView> tournament;
    ControllerRef<vyr::BoonController, IBoonController> boonController;
    engine::Ref<AutoMergeController> autoMerge;

    // Set at run time.
    ContextRef<InGameMenu, IInGameMenu> inGameMenu;
    ContextRef<StageScript, IStageScript> stageActive;
    engine::Ref<AdRewardsController> adRewards;
    engine::Ref<vyr::HapticController> hapticController;
    engine::Ref<vyr::RateUsController> rateUsController;
    InteractionBlocker interactionBlocker;
    // None until the game's start creates it.
    std::optional<GameState> gameState;
    engine::Event<> onGameInit;
    int runsPlayed = 0;

    bool didShowMergeInfo = false;
    float timeLeftBeforePushingMergeInfo = 0.0f;
    bool didShowTowerPickupInfo = false;
    float timerBonusEnemyHealth = 0.0f;

    // The notable moments of a run (start-up done, each save, pause, resume, quit), for tests and tooling.
    std::function<void(const char*)> onNotableEvent;

    // The device clock, in UTC: every timestamp of the game comes from it.
    static DateTime CurrentTime();
    // The device's local time, for planning local notifications.
    static DateTime LocalNow();
    static DateTime NotificationTimeNow() { return LocalNow(); }

    bool IsStarted() const { return gameState && gameState->isStarted; }
    bool IsPaused() const { return gameState && gameState->isPaused; }
    float GameTime() const override { return gameState ? gameState->gameTime : 0.0f; }
    // True without a game state, before it has started, and while it is paused.
    bool IsNotRunning() const final { return !gameState || !gameState->isStarted || gameState->isPaused; }
    bool IsRunning() const final { return !IsNotRunning(); }
    CohortType Cohort() const { return gameState ? gameState->cohort : CohortType::Control; }

    // A handle to this controller, for components initialised from this view of it.
    virtual ContextRef<vyr::GameController, IGameController> Handle() = 0;

    // The game's life and saving.
    virtual void Restart(bool resetState) = 0;
    virtual void UnpauseGame() = 0;
    virtual void PauseGame() = 0;
    virtual void Save() = 0;
    virtual void SaveData() = 0;
    virtual std::string FirstVersion() = 0;
    virtual void AddRestartListener(GameBehaviour& gb) = 0;
    virtual void SetCallNextFrame(std::function<void()> action, std::string method = "action",
                                  std::string target = {}) = 0;
    virtual void SaveCurrentLanguage(const std::string& language) = 0;
    virtual void RescheduleNotifications() = 0;
    virtual void HandleFeedbackInit() = 0;
    virtual void HapticFeedback(vyr::HapticFeedback setting) = 0;

    // Money, gems and rewards.
    virtual void GainMoney(const BigValue& amount) = 0;
    virtual bool SpendMoney(const BigValue& amount) = 0;
    virtual bool CanAfford(const BigValue& amount) const = 0;
    virtual bool CanAffordTower() const = 0;
    virtual BigValue GetRoulettePrice(float multiplier = 1.0f) const = 0;
    virtual void HandleReward(CurrencyType currencyType, int reward, ResourceItemType placement,
                              const std::string& source) = 0;
    virtual void HoldLootboxOpeningForPurchase() = 0;
    virtual void OnPremiumCurrencyChange() = 0;
    virtual void OnPremiumCurrencyGained(const BigValue& amount) = 0;
    virtual std::string PremiumCurrencyString() const = 0;
    virtual bool CanUsePremium() const = 0;
    virtual bool IsHyperModeActive() const = 0;
    virtual bool HasLootboxToOpen() const = 0;
    virtual void OnFreeLootbox(const ILootbox& box) = 0;

    // Battle and board.
    virtual void RestartInvasion() = 0;
    virtual void RewardBossDefeat(const CreepScript& boss) = 0;
    virtual void PushRetryBossBonus(const std::string& bossHealth) = 0;
    virtual void SetCalculationsDirty(bool dirty) = 0;
    virtual void SetStashDirty(bool dirty) = 0;
    virtual void SetRouletteDirty(bool dirty) = 0;
    virtual void AddGachaUpgradedTower(CardID card) = 0;
    virtual void ClaimUnlockedResults() = 0;
    virtual CardEffectsController* CardEffects() const = 0;
    virtual void CloseInfoBox() = 0;
    virtual void ResetMergeInfoTimer() = 0;
    virtual std::vector<TowerLocationScript*> GetAvailableStashSpots() const = 0;
    virtual void SaveTowerSetup() = 0;
    virtual void OnTowerChanges() = 0;
    virtual bool IsDraggingTower() const = 0;
    virtual void CancelDragging() = 0;
    virtual void OnAutoMerge() = 0;
    virtual void StartAutoMerging() = 0;
    virtual bool DidUnlockFirstTower() const = 0;

    // Queries.
    virtual bool IsWaitingForAd() const = 0;
    virtual bool GameOnHold() const = 0;
    virtual bool GameOnHoldOrTutorial() const = 0;
    virtual bool IsInfoView() const = 0;
    virtual bool IsFoldOutOpened() const = 0;
    virtual bool CanPushKickstartRV() const = 0;
    virtual BonusUIController* BonusDisplay() const = 0;
    // The same bar as the tutorial reads it.
    virtual IBonusUIController* BonusBar() const = 0;
    virtual bool IsBonusMoneyActive() const = 0;
    virtual bool IsBonusTowerSpeedActive() const = 0;
    virtual bool IsBonusMoneyMaxed() const = 0;
    virtual bool IsBonusTowerSpeedMaxed() const = 0;
    virtual int CountExtensionBonusTowerSpeed() const = 0;
    virtual float TimerLimitBonusMoney() const = 0;
    virtual float TimerLimitBonusTowerSpeed() const = 0;
    virtual bool HasInternet() const = 0;
    virtual int CurrentNormalStageNumber() const = 0;
    virtual int invasionCurrent() const = 0;
    virtual float difficultyCurrent() const = 0;
    virtual vyr::AdSettings& AdSettings() const = 0;

    // Rewarded videos and the pages' buttons.
    using IncentivizedRewardAction = std::function<void()>;
    virtual void ReceiveExtraLootboxCard(IncentivizedRewardAction onSuccess) = 0;
    virtual void AcceptLootboxRV() = 0;
    virtual void AcceptKickstart(KickstartType reward2) = 0;
    virtual void DeclineKickstart() = 0;
    virtual void AcceptMoneyBag() = 0;
    virtual void AcceptRouletteBag() = 0;
    virtual void AcceptMediumCurrencyBag() = 0;
    virtual void AcceptMoneyBonus() = 0;
    virtual void AcceptTowerSpeedBonus() = 0;
    virtual void GrantFTUETowerSpeedBonus(TowerBonusOverview* towerBonusOverview) = 0;
    virtual void RecalculateBonusTimers() = 0;
    virtual void ReceiveOfflineEarnings() = 0;
    virtual void ReceiveOfflineEarningsDouble() = 0;

    // Navigation.
    virtual void UpdateStageID() = 0;
    virtual void OpenWorldMap() = 0;
    virtual void AcceptRetryBossWave() = 0;
    virtual void DeclineRetryBossWave() = 0;
    virtual void MoveToEventStage() = 0;

    // The application controller's and the scene's pieces; null while they are missing.
    virtual vyr::Purchaser* PurchaserIAP() const = 0;
    // The purchaser as the folders below economy/ see it.
    virtual IPurchaser* PurchaserView() const = 0;
    virtual vyr::TimelineIAP* TimelineIAP() const = 0;
    // The interface root's in-game menu and its top bar; the game controller's own Menu() and TopBar()
    // give their full types to app/.
    IInGameMenu* Menu() const;
    ITopUI* TopBar() const;
};

} // namespace vyr
