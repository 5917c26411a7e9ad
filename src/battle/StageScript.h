#pragma once

#include "battle/BaseStage.h"
#include "battle/DynamicHealth.h"
#include "battle/GoalType.h"
#include "battle/WaveReward.h"
#include "engine/Event.h"
#include "lib/BigValue.h"
#include "lib/SerializableDictionary.h"
#include "meta/WorldMapSetup.h"
#include "towers/TowerBase.h"
#include "towers/TowerType.h"

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class Transform;
}

namespace vyr {

class DirectedPlacementScript;
class GameSettings;
class StashBorderScript;
enum class CardID : std::int32_t;
// Where a roulette upgrade came from; its values come with the roulette's own code.
enum class RouletteUpgradeSource : std::int32_t;

// The active stage: its record (money, waves and invasions, tower setup), saved under its name. The
// stage-specific set-up runs dynamic health, the stage number, the last-island flag, the dependants,
// the camera, and then the finishing steps (stages visited, camera and island chest, the world-map
// label), one frame later the tower setup.
class StageScript : public BaseStage {
public:
    struct StageState : BaseStageState {
        static constexpr const char* RecordName = "StageState";

        struct DynamicHealthState {
            static constexpr const char* RecordName = "DynamicHealthState";
            bool calculatedFromTowerSetup = true;
            BigValue minimumHealth;
            BigValue minimumHealthAntiAir;
            float percentageRef = 0.0f;
            int waveLosses = 0;
            bool changedStage = false;
            int totalWins = 0;
            int totalLosses = 0;

            template <class V>
            void Visit(V& v) {
                v("calculatedFromTowerSetup", calculatedFromTowerSetup);
                v("minimumHealth", minimumHealth);
                v("minimumHealthAntiAir", minimumHealthAntiAir);
                v("percentageRef", percentageRef);
                v("waveLosses", waveLosses);
                v("changedStage", changedStage);
                v("totalWins", totalWins);
                v("totalLosses", totalLosses);
            }
        };

        // Spot name to the tower on it; none until the board writes one or a setup is carried over.
        std::optional<SerializableDictionary<std::string, TowerBase::TowerData>> towers;
        BigValue money;
        int invasion = 0;
        int endlessInvasions = 0;
        int wave = 0;
        int waveTotal = 0;
        bool repeatCurrentWave = false;
        bool reachedGoal = false;
        bool receivedGoalChest = false;
        int claimedIslandChest = 0;
        bool loggedStart = false;
        double timeSpentStored = 0.0;
        int minutesSpentRound = 0;
        double timeSpentStage = 0.0;
        TowerType nextTower = TowerType::NONE;
        DynamicHealthState dynamicHealth;
        BigValue baseMoney;

        template <class V>
        void Visit(V& v) {
            BaseStageState::Visit(v);
            v("towers", towers);
            v("money", money);
            v("invasion", invasion);
            v("endlessInvasions", endlessInvasions);
            v("wave", wave);
            v("waveTotal", waveTotal);
            v("repeatCurrentWave", repeatCurrentWave);
            v("reachedGoal", reachedGoal);
            v("receivedGoalChest", receivedGoalChest);
            v("claimedIslandChest", claimedIslandChest);
            v("loggedStart", loggedStart);
            v("timeSpentStored", timeSpentStored);
            v("minutesSpentRound", minutesSpentRound);
            v("timeSpentStage", timeSpentStage);
            v("nextTower", nextTower);
            v("dynamicHealth", dynamicHealth);
            v("baseMoney", baseMoney);
        }

        void EarnMoney(const BigValue& amount) { money.AddValue(amount); }
        // Moves the whole minutes (0 to 59) of the stored wave time into minutesSpentRound; whole hours
        // stay stored.
        void HandleWaveMinutes();
        void ResetRoundTime() { minutesSpentRound = 0; }
    };

    static constexpr const char* DynamicHealthTag = "[Dynamic Health] ";

    StageState state;
    DynamicHealth dynamicHealth;
    engine::Ref<DirectedPlacementScript> directedPlacement;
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
    engine::Event<int> onStageGoalWaveChanged;
    engine::Event<float> onStageProgressChanged;
    engine::Event<GoalType> onStageGoalTypeChanged;
    // The drag state last handed to the stash bar.
    bool wasDraggingTower = false;
    bool wasStashFull = false;
    int nextRewardWave = -1;
    int previousRewardWave = -1;
    int nextBossWave = -1;
    int previousBossWave = -1;
    std::optional<WaveReward> nextReward;
    // The kind sold last, which the next random buy avoids.
    TowerType soldTower = TowerType::NONE;
    bool isCompletingRound = false;
    bool IsLastStage = false;

    // 0 for an empty name, -1 when it has no "_", else the number after the last "_" (0 when that is not
    // a number).
    static int GetStageNumber(const std::string& stageName);

    bool UsesMoney() const override { return true; }
    // The merge level new towers are made at; regular stages only read it.
    int RouletteLevel() const override;
    void SetRouletteLevel(int level) override;
    virtual bool IsFirstStage() const { return false; }
    // The first stage's one-based wave from which the world map (and the collection's tab bar) opens.
    virtual int WaveActivateWorldMap() const { return 0; }
    virtual bool IsEventStage() const { return false; }
    // Exactly this class, not a subclass.
    template <class T>
    bool IsTypeOf() const {
        return typeid(*this) == typeid(T);
    }
    bool IsCompletingRound() const { return isCompletingRound; }
    int StageNumber() const { return stageNumber_; }
    void SetStageNumber(int number) { stageNumber_ = number; }
    bool LoggedStart() const { return state.loggedStart; }
    void SetLoggedStart(bool logged);
    // On the last stage the endless invasions count too.
    int Invasion() const { return state.invasion + (IsLastStage ? state.endlessInvasions : 0); }
    int Wave() const { return state.wave; }
    virtual int InvasionWaveCount() const;
    // Wave queries of the progress display; the invasion's first wave is the record's wave total.
    virtual int InvasionStartWaveZeroBased() const { return state.waveTotal; }
    virtual int WaveAllZeroBased() const { return InvasionStartWaveZeroBased() + state.wave; }
    // The stage's first and last (goal) wave from its balance, zero-based.
    virtual int StageStartWave() const;
    virtual int StageEndWave() const;
    virtual int StageEndWaveOneBased() const { return StageEndWave() + 1; }
    virtual bool IsInEndlessWave() const { return state.endlessInvasions > 0; }
    virtual bool ShowProgession() const { return !IsInEndlessWave(); }
    // Which waves the progress display shows comes with the waves' own code.
    virtual bool ShouldProgressShowWave(int /*displayWave*/) const { return true; }
    virtual BigValue GetBossHealth() const { return BigValue(); }
    const BigValue& Money() const { return state.money; }

    // costRouletteBase x exponentCostRoulette^(invasion + 1), whole while it is below a thousand.
    BigValue GetRoulettePrice() const;
    // Marks the island's record completed (a new available, unlocked, visited one when absent).
    static void CompleteIsland(ISaveController& saveGame, const WorldMapSetup::IslandSetup& island);

    bool CanAfford(const BigValue& amount) const { return amount <= state.money; }
    // True when the money was there and is spent.
    bool SpendMoney(const BigValue& amount, bool crowdFunding);
    // Adds to the record and shows the new amount in the stash bar.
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
    // The stash levels, roulette level and card upgrades come with the tower board's own code.
    void HandleStashLevelUnlocks(bool /*showInfo*/) {}
    void HandleRouletteLevel(RouletteUpgradeSource /*source*/) {}
    void HandleGachaUpgrading(const std::vector<CardID>& /*ids*/) {}
    // The tower setup first when asked (refused until the towers are loaded), then the record.
    virtual void Save(bool saveTowerSetup);
    // Stores the record under the id; a plain diagnostics line without one.
    void SaveState(const std::string& id) override;
    // Shows the stage object, counts the visited stages, places the camera and grants the island
    // chest, hooks the game-init event, updates the world-map label, then starts the delayed
    // initialisation.
    virtual void FinializeInitialization();
    // The camera to the socket; unless an event stage, the island chest once per record.
    virtual void WorstFunctionNameEver();
    // The tutorial's pointing hand on the stage.
    void ShowTutorialHand(engine::Transform& from, engine::Transform& to);
    void HideTutorialHand();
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
    // The dynamic-health settings in use: the game balance's.
    virtual void UpdateDynamicHealth();
    virtual void OnInitializeDependants();
    virtual void InitializeCamera();
    // Hooked to the game-init event; the goal's unlocks come with the waves' own code.
    virtual void HandleAchievementUnlocks() {}
    // The trash-can tutorial: from step PLAYING4 on, while no tower was ever trashed, it starts when a
    // full stash leaves no valid move and ends once there is one again.
    virtual void HandleAllStageTutorials();
    // Tells the stash bar when a tower is dragged or the stash is full; comes with tower buying.
    virtual void UpdateTowerDragState() {}

private:
    static const vyr::GameSettings* SettingsIfAny();
    void GrantIslandChest();
    bool IsShowingInfoPage() const;
    engine::Routine DelayedInitialization();
    engine::Routine CheckOfferOnceRunning();
    void RefreshFightBossButton() const;

    int stageNumber_ = 0;
};

} // namespace vyr
