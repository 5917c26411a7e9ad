#pragma once

#include "battle/BaseStage.h"
#include "lib/BigValue.h"
#include "meta/WorldMapSetup.h"
#include "towers/TowerType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vyr {

enum class CardID : std::int32_t;
// Where a roulette upgrade came from; its values come with the roulette's own code.
enum class RouletteUpgradeSource : std::int32_t;

// The active stage: its money, waves and invasions, saved under its name.
class StageScript : public BaseStage {
public:
    struct StageState {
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
    };

    StageState state;
    // Seconds of start information still showing; counts down every frame.
    float delayInfo = 0.0f;
    bool isCompletingRound = false;
    bool IsLastStage = false;

    // 0 for an empty name, -1 when it has no "_", else the number after the last "_" (0 when that is not
    // a number).
    static int GetStageNumber(const std::string& stageName);

    bool UsesMoney() const override { return true; }
    virtual bool IsFirstStage() const { return false; }
    virtual bool IsEventStage() const { return false; }
    bool IsCompletingRound() const { return isCompletingRound; }
    int StageNumber() const { return stageNumber_; }
    // On the last stage the endless invasions count too.
    int Invasion() const { return state.invasion + (IsLastStage ? state.endlessInvasions : 0); }
    int Wave() const { return state.wave; }
    virtual int InvasionWaveCount() const;
    // Wave queries of the progress display; the invasion's first wave is the record's wave total.
    virtual int InvasionStartWaveZeroBased() const { return state.waveTotal; }
    virtual int WaveAllZeroBased() const { return InvasionStartWaveZeroBased() + state.wave; }
    virtual int StageStartWave() const { return 0; }
    virtual int StageEndWaveOneBased() const { return 0; }
    virtual bool IsInEndlessWave() const { return false; }
    virtual bool ShowProgession() const { return true; }
    virtual bool ShouldProgressShowWave(int /*waveOneBased*/) const { return true; }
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
    void HandleTutorial();
    virtual void HandleOfflineActions() {}
    // The stage's per-frame work; the waves themselves run in the level manager.
    virtual void HandleUpdate() {}
    // The lost wave is played again: one wave back (not below 0, not twice); a lost boss wave makes
    // the stage repeat the wave before it until the boss is called.
    void RestartInvasion();
    // The stash levels, roulette level and card upgrades come with the tower board's own code.
    void HandleStashLevelUnlocks(bool /*showInfo*/) {}
    void HandleRouletteLevel(RouletteUpgradeSource /*source*/) {}
    void HandleGachaUpgrading(const std::vector<CardID>& /*ids*/) {}
    // Writes the record under the stage's name.
    virtual void Save(bool saveTowerSetup);
    // The last step of the initialisation: the world-map button shows the stage.
    virtual void FinializeInitialization();

protected:
    // Balance, record and board, in this order, then the finishing step.
    void OnInitialize() override;
    virtual void HandleAllStageTutorials() {}

private:
    void InitializeBalance();
    void InitializeState();
    void InitializeTowerSpots();
    void RefreshFightBossButton() const;

    int stageNumber_ = 0;
};

} // namespace vyr
