#pragma once

#include "app/BaseGameController.h"
#include "engine/RaycastHit2D.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "game/AdPlacement.h"
#include "game/GameSettings.h"
#include "game/KickstartType.h"
#include "lib/BigValue.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
struct RaycastHit2D;
} // namespace engine

namespace vyr {

class CardEffectsController;

enum class CurrencyType : std::int32_t;
enum class HapticFeedback : std::int32_t;
enum class LazyScreens : std::int32_t;
enum class LootBoxType : std::int32_t;
enum class ResourceItemType : std::int32_t;
class AchievementController;
class AdRewardsController;
class AdSettings;
class AudioController;
class AutoMergeController;
class BaseLootboxDefinition;
class BonusUIController;
class BonusPickupController;
class BoonController;
class BuildInfoRuntime;
class CardController;
class CheckForGDPR;
class EffectsController;
class GlobalMoneyController;
class GotoScene;
class HapticController;
class IAdController;
class ILootbox;
class InGameMenu;
class TopUI;
class InfoScript;
class CreepScript;
class LevelManagerScript;
class LocalizationChange;
class MediumCurrencyController;
class NotificationController;
class OfflineEarningsUIScript;
class OldOfferController;
class PlayerController;
class PremiumCurrencyController;
class Purchaser;
class RateUsController;
class ReimbursementController;
class RemoteController;
class StageCamera;
class StageController;
class StageScript;
class TarnputModule;
class TimelineIAP;
class TournamentController;
class TowerBonusOverview;
class TowerLocationScript;
class TowerSetup;
class TowerBase;
class TowerStateController;
class TrashScript;
class TutorialController;
class WorldMapSetup;

// The single controller of the stage scene: it holds the per-game components, creates the game state,
// initialises the components in a fixed order, drives them every frame and saves the game.
class GameController final : public BaseGameController {
public:
    static constexpr const char* SAVE_FirstTimePlaying = "FirstTimePlaying";
    static constexpr const char* SAVE_LastTimeOnline = "lastTimeOnline";
    static constexpr const char* SAVE_GameLanguage = "currentLanguage";
    static constexpr const char* SAVE_EnemyBoostTime = "EnemyBoostTime";
    static constexpr const char* SAVE_OfflineEarning = "OfflineEarnings";
    static constexpr const char* SAVE_ReimbursementIsland2 = "ReimbursementIsland2";
    static constexpr const char* SAVE_MoneyBoostTime = "MoneyBoostTime";
    static constexpr const char* SAVE_TowerSpeedBoostTime = "TowerSpeedBoostTime";
    static constexpr const char* SAVE_MoneyBoostCounter = "MoneyBoostCounter";
    static constexpr const char* SAVE_TowerSpeedBoostCounter = "TowerSpeedBoostCounter";
    static constexpr const char* SAVE_PlayerLevel = "PlayerLevel";
    static constexpr const char* WorldMapScene = "WorldMap";
    static constexpr const char* MainGameSceneName = "MainGame";
    // Where versions before 1.15 kept the version that last saved (the preferences).
    static constexpr const char* PREF_LatestAppVersion = "LatestAppVersion";

    // Game seconds the start-up waits for the application controller before it gives up.
    static constexpr double StartupReadyTimeout = 5.0;

    // Set up with the scene.
    // The opener's object: activated at start-up when the scene left it inactive.
    engine::Ref<engine::GameObject> infoBoxObject;
    engine::Ref<vyr::TowerStateController> towerStateController;
    engine::Ref<vyr::GlobalMoneyController> globalMoneyController;
    engine::Ref<TarnputModule> inputModule;
    engine::Ref<vyr::GotoScene> goToScene;
    engine::Ref<LocalizationChange> localizationChange;
    engine::Ref<BuildInfoRuntime> buildInfo;
    engine::Ref<ReimbursementController> reimbursement;

    // Set at run time.

    DateTime lastTimeOnlineTimestamp;
    // Seconds between two periodic saves (the settings' save interval).
    float waitForSaveInterval = 10.0f;
    bool isFirstTimePlaying = false;
    // Developer save slots set it before they reload the scene: nothing is saved any more.
    bool blockSavegame = false;
    // An information view is open: game time, the level manager and the stage stand still.
    bool isInfoView = false;

    float timerBonusMoney = 0.0f;
    float timerLimitBonusMoney = 0.0f;
    bool didShowBonusMoney = false;
    bool shownExtendBonusMoney = false;
    int countExtensionBonusMoney = 0;
    float timerBonusTowerSpeed = 0.0f;
    float timerLimitBonusTowerSpeed = 0.0f;
    bool didShowBonusTowerSpeed = false;
    bool shownExtendBonusTowerSpeed = false;
    int countExtensionBonusTowerSpeed = 0;

    AdPlacement adWaitingFor = AdPlacement::INVALID;
    AdPlacement lastRVShown = AdPlacement::INVALID;
    bool succeededToGetAd = false;
    float delayInteractionRV = 0.0f;
    float interactionDelay = 0.0f;
    // Engine time before which no kickstart offer is pushed again.
    float cooldownKickstart = 0.0f;
    KickstartType kickstartReward2 = KickstartType::NONE;
    std::function<void()> OnLootboxExtraRVSuccessCallback = [] {};
    BigValue offlineEarnings;

    bool isDragging = false;
    engine::Ref<TowerBase> objectBeingDragged;
    // The touch point query writes here, so picking up allocates nothing.
    std::array<engine::RaycastHit2D, 20> hitArray{};
    bool towerUpgrade = false;
    bool isAutoMerging = false;
    float haxTime = 1.0f;

    engine::Event<std::string> onPremiumCurrencyChange;
    engine::Event<std::string> onPremiumCurrencyGained;

    // Test and tooling hook: the name of each start-up step as it runs.
    std::function<void(const char*)> onStartupStep;
    // The back key went down this frame; the input layer sets it.
    bool backButtonPressed = false;

    // The floor's handle, seen here with the page opener's full type.
    ControllerRef<InfoScript, IInfoScript>& infoBox = IGameController::infoBox;
    // The floor's handles, seen here with their full types.
    ControllerRef<StageScript, IStageScript>& stageActive = IGameController::stageActive;
    ControllerRef<LevelManagerScript, ILevelManager>& levelManager = IGameController::levelManager;
    ControllerRef<StageController, IStageController>& stageController = IGameController::stageController;
    ControllerRef<vyr::PlayerController, IPlayerController>& playerController =
        IGameController::playerController;
    ControllerRef<TournamentController, ITournamentView>& tournament = IGameController::tournament;
    ControllerRef<PremiumCurrencyController, IPremiumCurrencyController>& premium = IGameController::premium;

    GameController();
    ~GameController() override;

    ContextRef<vyr::GameController, IGameController> Handle() override { return this; }

    // Start-up.
    void Restart(bool resetState) override;
    void LoadStage();
    void UnlockFirstTower(bool shouldPush);
    bool DidUnlockFirstTower() const override;
    void SaveCurrentLanguage(const std::string& language) override;
    void ConvertOldFirstLaunchCounters();
    void DetermineFirstTimePlaying();
    void HandleApplaunchAnalytics(bool forceNewSession);
    void Load();

    // Main loop and saving.
    // Runs the action at the start of the next frame; the method and target name it in the log when it
    // fails.
    void SetCallNextFrame(std::function<void()> action, std::string method = "action",
                          std::string target = {}) override;
    void Save() override;
    void SaveTimers();
    void LoadBonusTimers();
    void HandleApplicationPause();
    bool HasPendingDelayedCalls() const { return !onNextFrame_.empty(); }

    // Stage money: to the active stage when it uses money, else to the saved record of the player's
    // current stage; then to the money summed over all stages, with the money sound.
    void GainMoney(const BigValue& amount) override;
    // The active stage's money; nothing to spend without a stage. A spend lowers the money summed over
    // all stages too.
    bool SpendMoney(const BigValue& amount) override;
    bool CanAfford(const BigValue& amount) const override;
    bool CanAffordTower() const override { return CanAffordTowers(1.0f); }
    bool CanAffordTowers(float multiplier) const;
    // The active stage's price of the next tower bought, times the multiplier; 0 without a stage.
    BigValue GetRoulettePrice(float multiplier = 1.0f) const override;
    // The active stage's money set straight, past the global money and without sound; nothing for a
    // negative amount.
    void OverrideMoney(const BigValue& amount);
    // A reward track's prize: gems for Hard, stage money for Soft, nothing for Medium.
    void HandleReward(CurrencyType currencyType, int reward, ResourceItemType placement,
                      const std::string& source) override;
    // A purchase holding a lootbox: the player gets it a second after the shop's gem-gain delay.
    void OnIapLootboxPurchase(LootBoxType lootbox);
    void OnIapLootboxPurchase(const std::string& lootboxName);
    // A purchased box already in the saved queue: its opening waits the same delay as a queued one.
    void HoldLootboxOpeningForPurchase() override;

    // Battle calls: a lost wave sets the stage back and the top bar follows; a killed boss pays its gems
    // where gems can be paid; the boss-retry popup opens with the boss's share of life left.
    void RestartInvasion() override;
    void RewardBossDefeat(const CreepScript& boss) override;
    void PushRetryBossBonus(const std::string& bossHealth) override;

    void SetCalculationsDirty(bool dirty) override;
    void SetStashDirty(bool dirty) override;
    void SetRouletteDirty(bool dirty) override;
    void AddGachaUpgradedTower(CardID card) override;
    // Run by name after the collection page closes: the board follows what the page changed.
    void HandleCollectionUpdates();
    // The end of an unlock popup goes to the tutorial.
    void ClaimUnlockedResults() override;
    // The one holder of the card particle sets (the collection page's); null without the page.
    CardEffectsController* CardEffects() const override;
    void ClearGachaUpgradedTowers();
    void OpenInfoBox() override { isInfoView = true; }
    void CloseInfoBox() override { isInfoView = false; }
    void OnPremiumCurrencyChange() override;
    void OnPremiumCurrencyGained(const BigValue& amount) override;
    void HapticFeedback(vyr::HapticFeedback setting) override;
    // The merge hint waits its full time again.
    void ResetMergeInfoTimer() override;
    // The merge hint was shown; it is not shown again.
    void ShownMergeInfo();
    // Every available tower card of each unlocked tower kind, in the kinds' order.
    std::vector<std::shared_ptr<const TowerSetup>> GetUnlockedTowers(bool includePremium) const;
    // The active stage's premium spots and free stash spots; none without a stage.
    std::vector<engine::Ref<TowerLocationScript>> GetPremiumSpots() const;
    std::vector<TowerLocationScript*> GetAvailableStashSpots() const override;
    // The active stage writes its board's tower setup into its record.
    void SaveTowerSetup() override;
    // Raised when the board changed (a load, a buy, a merge ended); the automatic merging starts
    // unless it runs.
    engine::Event<> onTowerChanges;
    void OnTowerChanges() override;
    bool IsDraggingTower() const override { return isDragging; }
    // Whether a dragged tower may be dropped into the trash now (not while the tutorial runs, except in its
    // trash step).
    bool TrashAcceptsDrop() const;
    // Called after every automatic merge, and when the loop ends; nothing listens.
    void OnAutoMerge() override {}
    void OnAutoMergeStopped() {}
    // The automatic-merge loop, unless one runs: while the stage allows it and the switch is on, one
    // stash pair merges every `autoMergeDelay` seconds, outside pauses and tutorial steps.
    void StartAutoMerging() override;
    void HapticToggled(bool state);
    void HandleFeedbackInit() override {}
    void PopExperienceBar() {}
    void KillSave() {}
    // The developer menu's speed switch; no game logic reads it.
    void StartHaxTime() { haxTime = 1.0f; }
    void DoubleHaxTime() { haxTime = 2.0f; }
    void StopHaxtime() { haxTime = -1.0f; }
    // The developer menu's money and level buttons; they do nothing.
    void TestGlobalMoney() {}
    void TestMoneySmall() {}
    void TestMoneyMedium() {}
    void TestMoneyLarge() {}
    void TestLevelUpAllTowers() {}
    void ResetRewardTimers() {}

    // Queries.
    bool IsWaitingForAd() const override;
    bool IsWaitingForIAP() const;
    bool BlockBoostTimerUpdates() const { return IsWaitingForAd() || IsWaitingForIAP(); }
    bool GameOnHold() const override;
    bool GameOnHoldOrTutorial() const override;
    bool IsInfoView() const override { return isInfoView; }
    bool IsFoldOutOpened() const override;
    bool CanPushInfo() const;
    bool CanPushKickstartRV() const override;
    bool CanUsePremium() const override;
    // The boosts run permanently at full strength while gems can be used.
    bool IsHyperModeActive() const override { return CanUsePremium(); }
    // The bonus bar of the in-game menu; null without one.
    BonusUIController* BonusDisplay() const override;
    IBonusUIController* BonusBar() const override;
    // Both boosts are permanent: always on, always at the top of their ladder.
    bool IsBonusMoneyActive() const override { return true; }
    bool IsBonusTowerSpeedActive() const override { return true; }
    bool IsBonusMoneyMaxed() const override { return true; }
    bool IsBonusTowerSpeedMaxed() const override { return true; }
    int CountExtensionBonusMoney() const;
    int CountExtensionBonusTowerSpeed() const override;
    float TimerLimitBonusMoney() const override { return timerLimitBonusMoney; }
    float TimerLimitBonusTowerSpeed() const override { return timerLimitBonusTowerSpeed; }
    bool IsBonusEnemyHealthActive() const { return timerBonusEnemyHealth > 0.0f; }
    bool IsCalculationsDirty() const { return gameState && gameState->isCalculationsDirty; }
    bool IsStashDirty() const { return gameState && gameState->isStashDirty; }
    bool IsRouletteDirty() const { return gameState && gameState->isRouletteDirty; }
    std::vector<CardID> GachaUpgradedTowers() const;
    bool HasLootboxToOpen() const override;
    // A gift box is claimed: a timed one asks for the notification permission while it is still
    // needed; then the next gift time is computed again.
    void OnFreeLootbox(const ILootbox& box) override;
    // Rewarded videos. Every reward is one of these callbacks.
    // The rewarded video of the opening screen's extra cards; onSuccess runs when it rewards.
    void ReceiveExtraLootboxCard(IncentivizedRewardAction onSuccess) override;
    // The rewarded video of the shop's gift box; its reward queues a gift box.
    void AcceptLootboxRV() override;
    // The request of every placement: refused within a second of the previous request and while a
    // placement is awaited; shows the wait overlay and plays the video.
    void HandleAdRewardType(AdPlacement ad, IncentivizedRewardAction reward, IncentivizedRewardAction failed);
    // The retry while a placement is awaited; false when refused.
    bool WatchRV(AdPlacement ad, IncentivizedRewardAction reward, IncentivizedRewardAction failed);
    void IncentivizedReward(bool success, const IncentivizedRewardAction& reward,
                            const IncentivizedRewardAction& failed, AdPlacement ad);
    void IncentivizedFailed(bool duringFetch, AdPlacement waitfor);
    void ShowWaitForAdScreen(AdPlacement type);
    void SetAdContext(AdPlacement placement, const std::string& additional) const;
    bool HandleDelayRVReset();
    void RewardExtraLootboxCard();
    void RewardLootboxRV();
    // The kickstart popup's buttons: the video whose reward pays both offers, or the refusal. Either
    // starts the kickstart cooldown and restarts the invasion (a retried wave group excepted).
    void AcceptKickstart(KickstartType reward2) override;
    void RewardKickstart();
    void DeclineKickstart() override;
    // Stage money or towers after the popup's reward animation.
    void RewardKickstartMoney();
    void DelayKickstartMoney();
    void RewardKickstartTowers();
    // The bonus bags' videos; the roulette and medium-currency bags' contents are granted by the bag
    // pickups.
    void AcceptMoneyBag() override;
    void AcceptRouletteBag() override;
    void AcceptMediumCurrencyBag() override;
    void RewardMoneyBag();
    void RewardRouletteBag();
    void RewardMediumCurrencyBag();
    // `amount` tower prices.
    BigValue GetRVMoneyReward(int amount) const;
    // The boost pages' videos and their rewards; both boosts are permanent at full strength.
    void AcceptMoneyBonus() override;
    void AcceptTowerSpeedBonus() override;
    void RewardMoneyBonus();
    void RewardExtendMoneyBonus();
    void RewardTowerSpeedBonus();
    void RewardExtendTowerSpeedBonus();
    void RewardKickstartTowerBoost();
    void CalculateToweSpeedBonus();
    void CalculateToweSpeedBonusExtension();
    void UpdateBonusMoneyTimer(bool canShowBonus);
    void UpdateTowerBonusSpeedTimer(bool canShowBonus);
    void RecalculateNextBonusTimers();
    // The tutorial's first tower-speed boost, without a video; nothing once the tutorial counts the
    // tower-speed boost as used.
    void GrantFTUETowerSpeedBonus(TowerBonusOverview* towerBonusOverview) override;
    bool HasInternet() const override;
    std::string PremiumCurrencyString() const override;
    DateTime LastSeenOnline() const { return lastTimeOnlineTimestamp; }
    int CurrentNormalStageNumber() const override;
    int invasionCurrent() const override;
    float difficultyCurrent() const override;
    bool HasHapticFeedback() const;
    // Inline: the boost timers ask for it every frame.
    vyr::AdSettings& AdSettings() const override { return GameSettings().adSettings; }
    vyr::OldOfferController* OldOfferController() const { return offerController.get(); }

    // The application controller's components; null while they are missing.
    IAdController* AdController() const final;
    vyr::AudioController* AudioController() const override;
    RemoteController* RemoteSettings() const override;
    vyr::Purchaser* PurchaserIAP() const override;
    IPurchaser* PurchaserView() const override;

    // What the floor's components ask of the controller (GameControllerContext.cpp).
    vyr::ArtSettings& ArtSettingsAsset() const override;
    TutorialController& TutorialComponent() const override;
    void PlayButtonSound() const override;
    void BlockGenericButtonPress(float seconds) override;
    bool InTutorial() const override;
    bool TutorialBlocksBackButton() const override;
    std::optional<int> ActiveStageInvasionWaveCount() const override;
    void SetCardFallbacks(CardID random, CardID newCard, CardID duplicate) override;
    BigValue CardValue(CardID id) const override;
    CardID RandomCard(CardRarity rarity, const LootDropTable* dropTable,
                      std::span<const CardID> ignoreIDs) override;
    CardID ReplaceIfMaxLevel(CardID card, const LootDropTable* dropTable, std::span<const CardID> ignoreIDs,
                             int recursionProtection) override;
    CardRarity RarityOf(CardID id) const override;
    IInfoScript* InfoView() const override;
    PageStack* Pages() const override;
    UIResourced* InfoViewResources() const override;
    InfoPagesScript* InfoPages() const override;
    UI_Tutorial* TutorialFocus() const override;
    UI_Particles* ScreenParticles() const override;
    UI_TargetedParticles* MediumCurrencyParticles() const override;
    UI_TargetedParticles* HardCurrencyParticles() const override;
    vyr::TimelineIAP* TimelineIAP() const override;

    // Boosts, offline earnings, rewarded videos, navigation and notification planning: start-up calls.
    void RecalculateBonusTimers() override;
    void RecalculateMoneyBonusTimer();
    void RecalculateTowerBonusTimer();
    // Offline earnings: computed from the last time online, stored until collected.
    void CalculateOfflineEarnings(DateTime lastTimeOnline);
    BigValue GetTotalCurrencyPerMinute() const;
    BigValue CalculateBoostedOfflineEarnings(float timePassed, bool useMoneyBoost, bool useTowerBoost) const;
    void SaveOfflineEarnings();
    bool LoadOfflineEarnings();
    void ConsumedOfflineEarnings();
    // The popup's close button: collects once.
    void ReceiveOfflineEarnings() override;
    // The popup's double button: the video whose reward collects twice.
    void ReceiveOfflineEarningsDouble() override;
    void RewardOfflineEarningsDouble();
    void HideOfflineEarnings();
    void HideOfflineEarningsDouble();
    void HideWaitForAdScreen(bool unpause);
    void UpdateWaitForAd();
    void UpdateRV();
    void HandleActiveIapOffers();
    void CheckForReimbursement(bool firstTimePlaying);
    // The save-game upgrades for the version that last saved (`lastVersion`, else the preferences'
    // one), then the save game written with the current version in the same write.
    void HandleOldSaveGameConversions(const std::string& lastVersion);
    // Tower input, once a frame: the back key, then the first touch.
    void UpdateInput();
    // The first touch picks up, drags and drops towers (touch positions in screen coordinates).
    void HandlePress();
    void StartDragging(engine::Vector3 touchPosition);
    void UpdateDragging(engine::Vector3 touchPosition);
    void StopDragging(engine::Vector3 touchPosition);
    // The tutorial's pick-up rules, then the pick-up itself within the snap distance.
    void HandlePressDownTower(TowerBase* closestTower, float distance);
    void HandleDragSet(float distance, TowerBase* closestTower);
    void HandlePressDownBonusPickup(engine::GameObject& bonusPickup);
    // The trash or the nearest unlocked spot within the snap distance of the dragged tower (the
    // trash wins a tie); none without a dragged tower or in reach.
    TowerLocationScript* GetClosestDestination(TrashScript* spotTrash) const;
    // Ends a drag without a drop: the tower goes back to its spot.
    void CancelDragging() override;
    // Any tower on the board is merging or merging into another.
    bool AreTowersMerging() const;
    // The active board's unlocked spots: stash, then board, then premium; empty without a board.
    const std::vector<engine::Ref<TowerLocationScript>>& GetUnlockedTowerSpots() const;

    // Local notifications: each pass clears every kind's block and plans it again. `currentTime` is the
    // device's local time; game-clock times are moved onto it.
    void RescheduleNotifications() override;
    void ScheduleComeBack(DateTime currentTime);
    void ScheduleFreeLootboxNotification(DateTime currentTime);
    void ScheduleStarterPackTimeoutReminders(DateTime currentTime);
    void ScheduleMoneyBoosterNotification(DateTime currentTime);
    void ScheduleOfflineEarningsCappedNotification(DateTime currentTime);

    // At start-up: an existing player with more than five visited stages gets the recovery box once.
    void ReimburseIsland2();

    // Navigation.
    // The world-map button's label: the event's number on an event stage, else the stage's place on the
    // world map.
    void UpdateStageID() override;
    // Saves and leaves for the world map; refused while the game does not run, without an application
    // controller, while retrieved purchases wait to be shown, while the wait-for-ad overlay is up and
    // while a scene loads.
    void OpenWorldMap() override;
    // The boss-retry popup's buttons: the rewarded video whose reward fights the boss again, or the
    // stage stepped back.
    void AcceptRetryBossWave() override;
    void RewardRetryBossWave();
    void DeclineRetryBossWave() override;
    void GoToWorldMap();
    // The event announcement's move to the current tournament's event stage: only for the event cohort,
    // only while the tournament runs and no scene loads; saves first.
    void MoveToEventStage() override;
    void GoToStage();
    // Loads the scene behind the loading screen; a load that cannot happen takes the screen down.
    void GoToScene(const std::string& scene);
    // Marks a newly unlocked stage on the world-map button (start-up).
    void ShowNewlyUnlockedStage();
    // The in-game menu of the UI controller, and its top bar; null while either is missing. They hide the
    // views' Menu() and TopBar(), which give the same objects to the subsystems.
    InGameMenu* Menu() const;
    TopUI* TopBar() const;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct DelayedCall {
        std::function<void()> action;
        std::string method;
        std::string target;
    };
    using DelayedCalls = std::deque<DelayedCall>;

    void Trace(const char* step) const;
    void Report(const char* event) const;
    void TakeInGameMenu();
    void AdvanceStarterPackButton();
    // Start-up stages.
    engine::Routine WaitForStartup();
    // Logs what of the application controller is not ready and quits with an error.
    void GiveUpStartup() const;
    void SetupStage();
    void SetupLanguage();
    void ManualStart();
    void AddBoostLimits();
    void ResetWaveInfos();
    void ReadMergeHint();
    void SetBoostButtons();
    void InitializeRestartComponents();
    // Deactivates the active stage and destroys it.
    void ReleaseActiveStage();
    void InitializeUIController();
    // The stage, level manager and automatic merging handed to the bars and menus.
    void ConnectBars();
    void InitializeInfoBox();
    void InitializeStashUI();
    void HandlePlayerEntryPopUps();
    DateTime ReadLastTimeOnline();
    // The stored time, or `whenAbsent` without one; none (logged) when it is unreadable.
    std::optional<DateTime> StoredLastTimeOnline(DateTime whenAbsent);
    // Main loop steps.
    void HandleDelayedCalls();
    void UpdateShopRetrieval();
    void UpdateTutorial();
    void UpdateLootUnboxing();
    void HandleBackButton();
    bool TopPageConsumesBackButton();
    void FoldOutMenuBackKey();
    void ShowQuitDialog();
    bool IsShopShowing() const;
    void PushPackOffer();
    void PushReimbursement();
    void PushLootboxOpen();
    void ShowRetrievedPurchases();
    void AdvanceGame(float deltaTime);
    // Saving.
    engine::Routine PeriodicalSaveGame();
    engine::Routine HandleApplicationUnpause();
    bool CanSave() const;
    void SaveComponents();
    void ReportSessionEnd();
    void SaveSaveGame();

    // The request of a placement with its own reward.
    void RequestRewardedVideo(AdPlacement ad);
    // The reward that belongs to a placement; none for placements without one.
    IncentivizedRewardAction RewardFor(AdPlacement ad);
    // Asks the advertisement controller to play the video of `ad`; false when it refuses.
    bool PlayRewardedVideo(AdPlacement ad, IncentivizedRewardAction reward, IncentivizedRewardAction failed);
    // The wait overlay's abort action of a placement.
    std::function<void()> AbortActionFor(AdPlacement ad);
    void HideWaitAndFinishWatching();
    void FinishWatchingAd();
    void StartKickstartCooldown();
    BonusPickupController* BonusPickups() const;
    // The loaded bag popup shows its reward, the game goes on, the bag pickups hear of it.
    void FinishBagReward(LazyScreens popup, void (BonusPickupController::*tell)(), AdPlacement placement);
    engine::Routine SpawnKickstartTowers(float delay, int count);
    void SpawnOwedKickstartTowers(int count);
    // Before the scene can end: kickstart money and towers still waiting for the animation are paid now.
    void GiveKickstartNow();
    void QueuePurchasedLootbox(std::function<void(PlayerController&)> give);
    engine::Routine GivePurchasedLootboxLater(float delay);
    // Before the scene can end: a purchased lootbox still waiting is given at once, never lost.
    void GivePurchasedLootboxesNow();
    // Every reward still waiting for its delay, given before a save that may be the scene's last.
    void GiveOwedRewardsNow();
    float LootboxPurchaseDelay() const;
    // Shows the loading screen when the settings ask for it, then runs `go`; at once otherwise.
    void ThroughLoadingScreen(void (GameController::*go)());
    OfflineEarningsUIScript* OfflineEarningsPopup() const;
    // Pays the amount and removes the stored one in a single save.
    void CollectOfflineEarnings(const BigValue& amount);
    // The first stage keeps the boost buttons back until the first steps and enough waves are done.
    bool BoostersUnlocked() const;
    // Seconds from `then` to now on the device clock; 0 when the clock reads earlier.
    double SecondsSince(DateTime then) const;
    // A ladder entry, the top one for indices past the end (a short ladder from settings).
    static float LadderEntry(const std::vector<float>& ladder, int index);

    // Tower input and automatic merging.
    engine::Vector2 TouchWorldPoint(engine::Vector3 touchPosition) const;
    bool TouchBelongsToUI(int fingerId) const;
    bool TutorialAllowsPickUp(const TowerBase& tower) const;
    bool TutorialAllowsDrop(const TowerLocationScript& target) const;
    bool AutoMergeAvailable() const;
    engine::Routine AutoMergeLoop();

    DelayedCalls onNextFrame_;
    std::deque<std::function<void(PlayerController&)>> purchasedLootboxes_;
    // Engine time before which no box opens (a purchase's gem gain shows first).
    double lootboxOpeningHeldUntil_ = 0.0;
    // Kickstart rewards earned but still waiting for the popup's animation.
    int kickstartMoneyOwed_ = 0;
    int kickstartTowersOwed_ = 0;
};

} // namespace vyr
