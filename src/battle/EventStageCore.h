#pragma once

#include "battle/EventStageBalance.h"
#include "battle/StageScript.h"
#include "engine/Routine.h"
#include "game/EventStageType.h"
#include "game/IEventStageCore.h"

#include <optional>
#include <string>
#include <vector>

namespace vyr {

class TournamentController;

// An endless event stage of the weekly tournament: no stage number, goal island or money from sold
// towers; its goal is the tournament's next wave milestone, and it ends by paying the rank reward.
class EventStageCore : public StageScript, public IEventStageCore {
public:
    using EventStageType = vyr::EventStageType;

    // The record was deleted: the stage is never saved again.
    bool blockStageSave = false;
    // The total wave count of the next milestone.
    int nextRewardWave2 = 0;
    // The rewards were claimed and their lootboxes wait to be opened.
    bool waitingForRewardLootbox = false;

    virtual const EventStageBalance& GetEventBalance() const = 0;
    // The stage's name, also the key of its record.
    std::string EventName() const override { return StageName(); }
    // Uses up the event boosts bought in the store.
    virtual void ConsumeOfferStats() = 0;
    // The tournament-rewards page closed on this stage: reports the end, accepts the reward, deletes the
    // record and opens the world map once no reward lootbox waits.
    void ClaimRewards() override;

    // Throws std::logic_error: events have no number. Writes are ignored.
    int StageNumber() const override;
    void SetStageNumber(int) override {}
    bool IsEventStage() const override { return true; }
    bool RouletteCanBeLeveled() const override { return false; }
    bool ShowProgession() const override { return false; }
    bool IsLastRound() const override { return false; }
    bool EarnMoneyFromSoldTowers() const override { return false; }
    bool IsLastWave(int) const override { return false; }
    bool IsInEndlessWave() const override { return true; }
    bool ShouldProgressShowWave(int) const override { return true; }
    int InvasionStartWaveZeroBased() const override;
    // The last wave of every invasion; the stage's end wave plays no part.
    bool IsBossWave(int waveZeroBased) const override;
    using StageScript::IsBossWave;
    // The balance's kinds; one kind without resistance when it lists none.
    std::vector<vyr::Wave> EnemyTypes() const override;
    std::optional<vyr::Wave> GetFixedSpawnFor(int wave, int invasion) const override;
    void Save(bool saveTowerSetup) override;
    void CheckTheStageGoalOnLoad() override {}
    bool CompleteGoal() override { return false; }
    void HandleUpdate() override;
    void ClearWave() override;
    void FailWave() override;
    void HandleWaveRewards() override;
    int GetStageGoalWave() const override { return nextRewardWave2; }
    float GetStageProgress() const override;
    GoalType GetStageGoalType() const override;

    // Waves cleared on the stage (the leaderboard shows it).
    int WaveTotal() const override { return state.waveTotal; }
    int NextRewardWave2() const { return nextRewardWave2; }
    // Deletes the record and blocks every later save of it.
    void RemoveData();
    // Points the goal at the tournament's first locked milestone and tells the goal display.
    void UpdateWaveGoal();
    // Unlocks the milestone the wave reached and celebrates it; false below it.
    bool HandleEventWaveReward(int wave);
    void TestMilestoneUnlockSequence();

protected:
    void OnInitializeStageSpecific() override;
    void HandleAllStageTutorials() override {}
    void LoadTowerSetupStageTypeSpecific() override;
    void InitializeDynamicHealthSettings() override;
    void CreateDynamicHealthState() override;
    TournamentController* Tournament() const;
    // The popup stack, a tutorial step, the start information or an information view holds new pages.
    bool IsShowingInfoPage() const;

private:
    int FirstLockedMilestone() const;
    // After a boss wave the leaderboard shows a changed rank.
    void ShowRankChange(bool wasBossWave);
    engine::Routine _MilestoneRewardSequence();
};

} // namespace vyr
