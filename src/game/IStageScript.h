#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/BaseStageState.h"
#include "game/GoalType.h"
#include "game/TowerData.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"
#include "lib/ISaveController.h"
#include "lib/SerializableDictionary.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Color;
class Transform;
} // namespace engine

namespace vyr {

class DirectedPlacementScript;
class FocusScript;
class PathListScript;
class TowerBase;
class TowerCardState;
class TowerSpotController;
enum class WaveProgression : std::int32_t;

// The active stage as the subsystems below the battle see it: its record, the board and the pieces they
// read, and the calls they make on it. The stages of battle/ fill it (BaseStage derives from it, the
// stage classes implement the calls), so code below the battle reaches the stage without its header.
class IStageScript {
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

            // 1 without losses, else wins per loss capped at 1.
            float winRatio() const;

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
        std::optional<SerializableDictionary<std::string, TowerData>> towers;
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

        // Refuses amounts of 0 or less; the money stays whole while it is below a thousand.
        bool EarnMoney(const BigValue& amount);
        // Takes the amount when it is there (amount becomes 0). Otherwise false; with crowdFunding the
        // record gives all it has and amount keeps the shortfall for the next record.
        bool SpendMoney(BigValue& amount, bool crowdFunding);
        // Moves the whole minutes (0 to 59) of the stored wave time into minutesSpentRound; whole hours
        // stay stored.
        void HandleWaveMinutes();
        void ResetRoundTime() { minutesSpentRound = 0; }
    };

    engine::Ref<TowerSpotController> spots;
    StageState state;
    engine::Ref<DirectedPlacementScript> directedPlacement;
    engine::Event<int> onStageGoalWaveChanged;
    engine::Event<float> onStageProgressChanged;
    engine::Event<GoalType> onStageGoalTypeChanged;
    // The kind sold last, which the next random buy avoids.
    TowerType soldTower = TowerType::NONE;
    // Towers that found no free stash spot, waiting for one.
    std::deque<std::shared_ptr<TowerCardState>> towerQueue;

    // The stage record of type T stored under the id, or none when absent.
    template <class T>
    static std::optional<T> LoadState(const ISaveController& saveGame, const std::string& id) {
        return saveGame.GetObject<T>(id);
    }

    // The stage object's name, also the key of its record.
    virtual const std::string& StageName() const = 0;
    virtual bool IsEventStage() const = 0;
    virtual bool IsFirstStage() const = 0;
    virtual int StageNumber() const = 0;
    virtual int WaveActivateWorldMap() const = 0;
    virtual int Invasion() const = 0;
    virtual int Wave() const = 0;
    virtual int WaveTotalOneBased() const = 0;
    virtual int InvasionWaveCount() const = 0;
    // The stage's first wave from its balance, zero-based.
    virtual int StageStartWave() const = 0;
    virtual bool IsFirstWave() const = 0;
    // The wave being played, on the player-wave scale.
    virtual int WaveAllZeroBased() const = 0;
    // The current wave. Not virtual: the stages override only the rule for a given wave.
    bool IsBossWave() const { return IsBossWave(WaveAllZeroBased() - StageStartWave()); }
    // The wave counted from the stage's start: the goal wave, or the last wave of an invasion.
    virtual bool IsBossWave(int waveZeroBased) const = 0;
    virtual bool IsLastRound() const = 0;
    virtual bool RepeatCurrentWave() const = 0;
    virtual bool LoggedStart() const = 0;
    virtual void SetLoggedStart(bool logged) = 0;
    virtual BigValue ReportedWaveHealth(WaveProgression status) const = 0;
    virtual int GetStageGoalWave() const = 0;
    virtual float GetStageProgress() const = 0;
    virtual GoalType GetStageGoalType() const = 0;
    virtual void ReceiveGoalReward(bool moveToWorldMap) = 0;
    virtual void ProgressToNextInvasion(bool shouldWait) = 0;

    virtual bool CanAfford(const BigValue& amount) const = 0;
    virtual bool SpendMoney(const BigValue& amount, bool crowdFunding) = 0;
    virtual bool EarnMoneyFromSoldTowers() const = 0;
    virtual bool TryBuyTower() = 0;
    virtual void HandleRouletteBagUpgrading(TowerBase& upgradingTower) = 0;
    // A random equipped card into a free stash spot, queued while the stash is full.
    virtual void SpawnOrQueueTower() = 0;
    void QueueTower(std::shared_ptr<TowerCardState> towerCard) { towerQueue.push_back(std::move(towerCard)); }
    virtual bool UsesMoney() const = 0;
    virtual int RouletteLevel() const = 0;
    // The stage hides the stash bar's buy button.
    virtual bool DisableRouletteButton() const = 0;
    virtual void Save(bool saveTowerSetup) = 0;

    virtual PathListScript* CurrentPath() const = 0;
    virtual void ResetPathColor() = 0;
    virtual void SetPathColor(const engine::Color& pathColorOverride) = 0;

    virtual void ShowTutorialHand(engine::Transform& from, engine::Transform& to) = 0;
    virtual void HideTutorialHand() = 0;
    virtual void ShowBuyTutorial() = 0;
    virtual void HideBuyTutorial() = 0;
    virtual FocusScript* FocusGreenTower() const = 0;

    // A routine owned by the stage: it stops when the stage object goes.
    virtual engine::Coroutine StartCoroutine(engine::Routine routine) = 0;

protected:
    IStageScript() = default;
    IStageScript(const IStageScript&) = default;
    IStageScript& operator=(const IStageScript&) = default;
    virtual ~IStageScript() = default;
};

} // namespace vyr
