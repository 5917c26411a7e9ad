#pragma once

#include "battle/StageScript.h"
#include "engine/Ref.h"
#include "towers/TowerLocationScript.h"
#include "tutorial/FocusScript.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace vyr {

class FocusScript;
class ISaveController;
class TowerLocationScript;

// The stage of the first island, where a new player goes through the tutorial: it reads the progress of
// the oldest save format, opens its spots one by one, plays gentler enemies until dynamic health starts,
// drives the tutorial from the board, holds back the first boss boxes and, for the tournament cohort,
// opens the event stages at a fixed wave.
class FirstStageScript : public StageScript {
public:
    // The oldest save format lived in these preference keys; the game only reads them.
    static constexpr const char* SAVE_PlayerLevel = "PlayerLevel";
    static constexpr const char* SAVE_PlayerCashValue = "PlayerCashValue";
    static constexpr const char* SAVE_PlayerCashExponent = "PlayerCashExponent";
    static constexpr const char* SAVE_LevelInvasion = "LevelInvasion";
    static constexpr const char* SAVE_LevelWave = "LevelWave";
    static constexpr const char* SAVE_LevelWaveCurrent = "LevelWaveCurrent";
    static constexpr const char* TowerLocation1Name = "TowerLocation1";
    static constexpr const char* TowerLocation2Name = "TowerLocation2";
    // Towers the tutorial has the player buy before the merge steps.
    static constexpr int TutorialTowerCount = 8;
    // Seconds after which the tower-pickup reminder opens.
    static constexpr float TowerPickupInfoDelay = 5.0f;

    // One-based wave at which the event stages open for the tournament cohort.
    int waveActivateWorldMap = 10;
    // The spots in the order of the oldest save format's positions.
    std::vector<engine::Ref<TowerLocationScript>> towerSetup;
    // The hint over the buy button.
    engine::Ref<engine::GameObject> tutorialBuy;
    // The frame the tutorial shows around the green tower.
    engine::Ref<FocusScript> focusGreenTower;
    // Looked up by name at initialisation; a tower on them ends a placement step.
    engine::Ref<TowerLocationScript> towerLocation1;
    engine::Ref<TowerLocationScript> towerLocation2;
    // Active, not merging towers by merge level; counted on each frame of the buy-or-merge step.
    int level1TowerCount = 0;
    int level2TowerCount = 0;
    int level3TowerCount = 0;

    FirstStageScript();

    bool IsFirstStage() const override { return true; }
    int WaveActivateWorldMap() const override { return waveActivateWorldMap; }

    // The money of the oldest format: the start money, its mantissa and exponent replaced field by field
    // (not normalised) by texts that read as numbers.
    static BigValue GetMoney(const ISaveController& preferences, const BigValue& startMoney);
    BigValue GetMoney() const;

    void ShowBuyTutorial() override;
    void HideBuyTutorial() override;
    // The placement steps accept drops only on the first location.
    TowerLocationScript* TutorialPlacementSpot() const override { return towerLocation1.get(); }
    FocusScript* FocusGreenTower() const override { return focusGreenTower.get(); }
    // Opens the tower-pickup information page; invoked by name.
    void ShowTowerPickupInfo();
    // The goal display moves to the events, then the unlock sequence runs.
    void UnlockEvents();

    void HandleTutorial() override;
    bool CanAutoMerge() const override;
    BigValue GetEnemyHealth(TowerType resistance, bool isBoss) const override;
    using StageScript::GetEnemyHealth;
    BigValue GetBossHealth(const BigValue& enemyHealth, int enemyCount) const override;
    using StageScript::GetBossHealth;
    void CreateDynamicHealthState() override;
    void HandleAchievementUnlocks() override;
    void HandleWaveRewards() override;
    bool CanGetBossLootbox() const override;
    int GetNextBossWave(int waveZeroBased) const override;
    int GetPreviousBossWave() const override;
    int GetStageGoalWave() const override;
    GoalType GetStageGoalType() const override;
    float GetStageProgress() const override;
    void WorstFunctionNameEver() override {}

protected:
    void OnInitialize() override;
    BaseStageState* CreateNewState() override;
    void InitializeTowerSpots() override;
    void LoadTowerSetupStageTypeSpecific() override;

private:
    // The tournament cohort before the events wave: the goal points at that wave.
    bool GoalIsEventsWave(int regularGoalWave) const;
    bool IsTournamentCohort() const;
    int NoBoxesUntilXBosses() const;
    void UnlockNextLocation();
    void CountTowers();
    void EndPlacementSteps();
    void StartSteps();
    void CountDownMergeReminder();
    void StartBuyOrMergeStep();
    void StartRouletteUpgrade();
    void ScheduleTowerPickupInfo();
    engine::Routine _UnlockEvents();
};

} // namespace vyr
