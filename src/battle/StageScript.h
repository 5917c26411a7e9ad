#pragma once

#include "battle/BaseStage.h"
#include "battle/RouletteUpgradeSource.h"
#include "engine/Event.h"
#include "game/DynamicHealth.h"
#include "game/GoalType.h"
#include "game/TowerType.h"
#include "game/Wave.h"
#include "game/WaveReward.h"
#include "game/WorldMapSetup.h"
#include "lib/BigValue.h"
#include "lib/SerializableDictionary.h"
#include "towers/TowerBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class AnimationCurve;
class Transform;
} // namespace engine

namespace vyr {

class AchievementController;
class CardController;
class LevelManagerScript;
class PlayerController;
class RemoteController;
struct ArtSettingsData;
class DirectedPlacementScript;
class FocusScript;
class TowerCardState;
class GameSettings;
class StashBorderScript;
enum class WaveProgression : std::int32_t;
enum class CardID : std::int32_t;

// The active stage: its record (money, waves and invasions, tower setup), saved under its name. The
// stage-specific set-up runs dynamic health, the stage number, the last-island flag, the dependants,
// the camera, and then the finishing steps (stages visited, camera and island chest, the world-map
// label), one frame later the tower setup.
class StageScript : public BaseStage {
public:
    static constexpr const char* DynamicHealthTag = "[Dynamic Health] ";

    DynamicHealth dynamicHealth;
    // Where the game camera is placed.
    engine::Ref<engine::Transform> cameraSocket;
    bool overrideIphoneXSize = false;
    float iphoneXOrthographicSize = 0.0f;
    bool override18_9Size = false;
    float override18_9SizeOrthographicSize = 0.0f;
    engine::Ref<StashBorderScript> stashBorder;
    // A boss wave was cleared and the next invasion has not been pushed yet.
    bool clearedInvasion = false;
    // Seconds of start information still showing; counts down every frame.
    float delayInfo = 0.0f;
    // The drag state last handed to the stash bar.
    bool wasDraggingTower = false;
    bool wasStashFull = false;
    int nextRewardWave = -1;
    int previousRewardWave = -1;
    int nextBossWave = -1;
    int previousBossWave = -1;
    std::optional<WaveReward> nextReward;
    bool isCompletingRound = false;
    bool IsLastStage = false;

    // 0 for an empty name, -1 when it has no "_", else the number after the last "_" (0 when that is not
    // a number).
    static int GetStageNumber(const std::string& stageName);

    bool UsesMoney() const override { return true; }
    // A thrown-away tower pays back a share of the tower price.
    bool EarnMoneyFromSoldTowers() const override { return true; }
    // The merge level new towers are made at; regular stages only read it.
    int RouletteLevel() const override;
    void SetRouletteLevel(int level) override;
    bool IsFirstStage() const override { return false; }
    // The one spot the tutorial's placement steps accept drops on; none on stages without those steps.
    virtual TowerLocationScript* TutorialPlacementSpot() const { return nullptr; }
    // The first stage's one-based wave from which the world map (and the collection's tab bar) opens.
    int WaveActivateWorldMap() const override { return 0; }
    bool IsEventStage() const override { return false; }
    // Exactly this class, not a subclass.
    template <class T>
    bool IsTypeOf() const {
        return typeid(*this) == typeid(T);
    }
    bool IsCompletingRound() const { return isCompletingRound; }
    int StageNumber() const override { return stageNumber_; }
    virtual void SetStageNumber(int number) { stageNumber_ = number; }
    // The health a wave report carries: the cleared wave's enemy health, else the boss's or the
    // current kind's.
    BigValue ReportedWaveHealth(WaveProgression status) const override;
    bool LoggedStart() const override { return state.loggedStart; }
    void SetLoggedStart(bool logged) override;
    // On the last stage the endless invasions count too.
    int Invasion() const override { return state.invasion + (IsLastStage ? state.endlessInvasions : 0); }
    int Wave() const override { return state.wave; }
    int EndlessInvasions() const { return state.endlessInvasions; }
    int WaveTotalOneBased() const override { return state.waveTotal + 1; }
    int InvasionWaveCount() const override;
    // The invasion's first wave on the player-wave scale; endless invasions run on after the end wave.
    virtual int InvasionStartWaveZeroBased() const;
    int InvasionStartWaveOneBased() const { return InvasionStartWaveZeroBased() + 1; }
    // The wave being played, on the player-wave scale.
    int WaveAllZeroBased() const override { return InvasionStartWaveZeroBased() + state.wave; }
    int WaveAllOneBased() const { return WaveAllZeroBased() + 1; }
    bool IsFirstWave() const override { return state.wave == 0 && Invasion() == 0; }
    bool IsLastRound() const override;
    bool RepeatCurrentWave() const override { return state.repeatCurrentWave; }
    void SetRepeatCurrentWave(bool repeat);
    // The stage's first and last (goal) wave from its balance, zero-based.
    int StageStartWave() const override;
    virtual int StageEndWave() const;
    virtual int StageEndWaveOneBased() const { return StageEndWave() + 1; }
    virtual bool IsInEndlessWave() const { return state.endlessInvasions > 0; }
    virtual bool ShowProgession() const { return !IsInEndlessWave(); }
    // Up to the goal wave; beyond it only on the last stage.
    virtual bool ShouldProgressShowWave(int displayWave) const;
    virtual bool IsLastWave(int waveOneBased) const { return waveOneBased == StageEndWaveOneBased(); }

    // ---- waves and invasions ----
    // The current wave.
    using IStageScript::IsBossWave;
    // The wave counted from the stage's start: the goal wave, or the last wave of an invasion.
    bool IsBossWave(int waveZeroBased) const override;
    // The first boss wave from waveZeroBased (player-wave scale) within one invasion; INT_MAX when none.
    virtual int GetNextBossWave(int waveZeroBased) const;
    // Meaningful only after UpdateRewardWaves.
    virtual int GetPreviousBossWave() const { return nextBossWave - InvasionWaveCount(); }
    // A won wave: counts it (not while the wave before a boss repeats), grants its rewards.
    virtual void ClearWave();
    // A lost wave; nothing on a regular stage.
    virtual void FailWave() {}
    // Starts the next-invasion sequence once a boss wave was cleared.
    void ProgressToNextInvasion(bool shouldWait) override;
    void DelayProgress();
    // The next and previous reward and boss waves, then the goal events.
    void UpdateRewardWaves();
    // One-based.
    int GetStageGoalWave() const override;
    float GetStageProgress() const override;
    GoalType GetStageGoalType() const override;
    // Catches up a goal whose sequence a restart interrupted.
    virtual void CheckTheStageGoalOnLoad();
    // Completes the island; true exactly when the next island's state was created now.
    virtual bool CompleteGoal();
    bool HasUnlockedNextStage() const;
    // Queues the goal box once.
    void ReceiveGoalReward(bool moveToWorldMap) override;
    virtual void HandleWaveRewards();
    void HandleBossRewards(bool dropEndlessBoxes);
    virtual bool CanGetBossLootbox() const;
    virtual std::vector<vyr::Wave> EnemyTypes() const;
    // The kind forced for the one-based total wave, none otherwise; the invasion plays no part.
    virtual std::optional<vyr::Wave> GetFixedSpawnFor(int wave, int invasion) const;

    // ---- dynamic enemy health ----
    const BigValue& MinimumHealth() const { return state.dynamicHealth.minimumHealth; }
    void SetMinimumHealth(const BigValue& value) { state.dynamicHealth.minimumHealth = value; }
    const BigValue& MinimumHealthAntiAir() const { return state.dynamicHealth.minimumHealthAntiAir; }
    void SetMinimumHealthAntiAir(const BigValue& value) { state.dynamicHealth.minimumHealthAntiAir = value; }
    // From the player's eleventh regular stage on, the anti-air minimum adds to the ground one.
    BigValue MinimumHealthCombined() const;
    float DynamicPercentage() const;
    // The remote block applied to the settings, the cohort reported.
    virtual void UpdateDynamicHealth();
    // The game balance's settings.
    virtual void InitializeDynamicHealthSettings();
    // A saved minimum of 0 means the state was never set up.
    void InitializeDynamicHealthState();
    // From the previous island's stage when it has a minimum, else from the level data.
    virtual void CreateDynamicHealthState();
    void CreateDynamicHealthStateFromPreviousStage(const StageState& previousStage);
    void CreateDynamicHealthStateFromLevelDataStep1();
    // One frame after the set-up, from the towers on the board; nothing once calculated.
    void CreateDynamicHealthStateFromLevelDataStep2();
    BigValue GetReferenceTowerPower(TowerType type) const;
    virtual BigValue GetEnemyHealth(TowerType resistance, bool isBoss) const;
    // The current wave's creep health (the boss's on a boss wave).
    virtual BigValue GetEnemyHealth() const;
    BigValue GetBossHealth() const;
    virtual BigValue GetBossHealth(const BigValue& enemyHealth, int enemyCount) const;
    // A won boss wave grows the minimum healths by a share that the invasion's losses shrink.
    void CompleteRound();
    void AddWaveLoss();
    // From the lossAdjustment-th loss of an invasion on, every loss cuts the minimum health.
    void AdjustDynamicHealth();
    const BigValue& Money() const { return state.money; }

    // costRouletteBase x exponentCostRoulette^level, whole while it is below a thousand.
    virtual BigValue GetRoulettePrice(int level) const;
    // The price of the next tower bought: it rises with every invasion.
    BigValue GetRoulettePrice() const { return GetRoulettePrice(Invasion() + 1); }
    // An event stage without money: the price of the player's current regular stage at its invasion.
    BigValue RegularStagePrice() const;
    // Marks the island's record completed (a new available, unlocked, visited one when absent).
    static void CompleteIsland(ISaveController& saveGame, const WorldMapSetup::IslandSetup& island);

    // Never for a negative amount.
    bool CanAfford(const BigValue& amount) const override;
    // True when the money was there and is spent; a shortfall of crowdFunding stays with the record.
    // A stage without money spends nothing.
    bool SpendMoney(const BigValue& amount, bool crowdFunding) override;
    // Adds to the record and, when it took the amount, shows the new money and the gain in the stash bar.
    // A stage without money earns nothing.
    void GainMoney(const BigValue& amount);

    // Counts the start information down and, unless an information view is open, runs the stage's
    // tutorial checks.
    virtual void HandleTutorial();
    // Nothing on a regular stage; the automatic-spawn event stage hands out towers here.
    virtual void HandleOfflineActions() {}
    // The board's step, drag feedback, the stash border, then the wave time unless the level manager is
    // on hold.
    void HandleUpdate() override;
    // The lost wave is played again: one wave back (not below 0, not twice); a lost boss wave makes
    // the stage repeat the wave before it until the boss is called.
    void RestartInvasion();
    // ---- tower buying ----
    // The buy button: a random equipped tower into a free stash spot, paid with the stage money. False
    // when nothing was bought.
    bool TryBuyTower() override;
    // The automatic-spawn event stage shortens its tower timer here instead of buying.
    virtual bool BuyTowerOverride() { return false; }
    // The equipped card of the next bought tower: avoids the kind sold last, prefers nextTower.
    std::shared_ptr<TowerCardState> GetRandomTowerCardState();
    // The first card of nextTower's kind, else a random one; none while nextTower is NONE.
    std::shared_ptr<TowerCardState>
    GetNextTower(const std::vector<std::shared_ptr<TowerCardState>>& cards) const;
    virtual bool RouletteCanBeLeveled() const { return true; }
    // The stage hides the stash bar's buy button.
    bool DisableRouletteButton() const override { return false; }
    // Raises every tower below the roulette level to it.
    void HandleRouletteLevel(RouletteUpgradeSource source);
    // Opens the stash spots the stash card's level allows, the last of them first.
    void HandleStashLevelUnlocks(bool noAnimation);
    // The towers of the upgraded cards show their upgrade while the game stands still.
    void HandleGachaUpgrading(const std::vector<CardID>& ids);
    void HandleRouletteBagUpgrading(TowerBase& upgradingTower) override;
    virtual bool CanAutoMerge() const { return true; }
    // True when the board merged a pair in the stash.
    bool HandleAutoMerge();
    // The tower setup first when asked (refused until the towers are loaded), then the record.
    void Save(bool saveTowerSetup) override;
    // Stores the record under the id; a plain diagnostics line without one.
    void SaveState(const std::string& id) override;
    // Shows the stage object, counts the visited stages, places the camera and grants the island
    // chest, hooks the game-init event, updates the world-map label, then starts the delayed
    // initialisation.
    virtual void FinializeInitialization();
    // The camera to the socket; unless an event stage, the island chest once per record.
    virtual void WorstFunctionNameEver();
    // The tutorial's pointing hand on the stage.
    void ShowTutorialHand(engine::Transform& from, engine::Transform& to) override;
    void HideTutorialHand() override;
    // The hint over the buy button and the focus on the green tower belong to the first stage; the
    // tutorial shows them through these, which do nothing on other stages.
    void ShowBuyTutorial() override {}
    void HideBuyTutorial() override {}
    FocusScript* FocusGreenTower() const override { return nullptr; }
    void DebugClearStage() {}

protected:
    void OnInitializeStageSpecific() override;
    BaseStageState* TryLoadState(const std::string& stageName) override;
    BaseStageState* CreateNewState() override;
    // The default spots, then every board spot.
    void InitializeTowerSpots() override;
    // The money and the buy price.
    void InitializeStashUIStageTypeSpecific() override;
    void LoadTowerSetupStageTypeSpecific() override;
    virtual void OnInitializeDependants();
    virtual void InitializeCamera();

public:
    // Hooked to the game-init event: catches up stash, boss and wave rewards a restart interrupted.
    virtual void HandleAchievementUnlocks();

protected:
    // The trash-can tutorial: from step PLAYING4 on, while no tower was ever trashed, it starts when a
    // full stash leaves no valid move and ends once there is one again.
    virtual void HandleAllStageTutorials();
    // Tells the stash bar when a tower is dragged or the stash is full.
    virtual void UpdateTowerDragState();
    // Pauses the game, lifts the towers above an overlay, runs the action on each, then undoes it all.
    engine::Routine TowerUpgradeSequence(std::vector<engine::Ref<TowerBase>> towers,
                                         std::function<void(TowerBase&)> action);

protected:
    static const vyr::GameSettings* SettingsIfAny();
    // Only settings with a game balance in force.
    static const vyr::GameSettings* BalancedSettingsIfAny();
    // The neighbours, none while the stage stands without a game (tools, tests).
    LevelManagerScript* LevelManager() const;
    PlayerController* Player() const;
    AchievementController* Achievements() const;
    const WorldMapSetup* World() const;
    RemoteController* RemoteIfAny() const;
    // The art settings' delays; their defaults without art settings.
    const ArtSettingsData& Art() const;
    // The player's wave (0 without a player record).
    int PlayerWave() const;

private:
    // The player wave follows the stage outside endless play and event stages.
    void MovePlayerWave(int step);
    void ClearBossWave();
    void LogWaveStatus(WaveProgression status) const;
    vyr::Wave WaveKind() const;
    // Caps a goal wave at the end wave outside endless play.
    int GoalBound(int wave) const;
    engine::Routine _GrantBossChest();
    engine::Routine _GrantStageCompleteChest();
    engine::Routine PushNextInvasionVisual(bool shouldWait);
    engine::Routine _MoveToWorldMap();
    // Unlocked board spots without a tower.
    int EmptyBoardSpots() const;
    static std::shared_ptr<TowerCardState> LowerCardOfKind(CardController& cards, CardID legendary);
    // The game balance's; a straight line without settings.
    static const engine::AnimationCurve& InvasionCurve();
    void GrantIslandChest();
    bool IsShowingInfoPage() const;
    engine::Routine DelayedInitialization();
    engine::Routine CheckOfferOnceRunning();
    void RefreshFightBossButton() const;

    int stageNumber_ = 0;
    // The last price worked out from the balance, with what it came from: the board asks for it several
    // times a frame.
    struct PriceMemo {
        std::uint32_t exponentBits = 0;
        std::int32_t base = 0;
        int level = 0;
        BigValue price;
    };
    mutable std::optional<PriceMemo> priceMemo_;
};

} // namespace vyr
