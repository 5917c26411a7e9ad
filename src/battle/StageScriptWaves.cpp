#include "battle/StageScript.h"

#include <climits>

namespace vyr {

int StageScript::InvasionStartWaveZeroBased() const {
    return state.waveTotal;
}
bool StageScript::IsLastRound() const {
    return false;
}
void StageScript::SetRepeatCurrentWave(bool repeat) {
    state.repeatCurrentWave = repeat;
}
bool StageScript::ShouldProgressShowWave(int) const {
    return true;
}
bool StageScript::IsBossWave() const {
    return IsBossWave(WaveAllZeroBased() - StageStartWave());
}
bool StageScript::IsBossWave(int) const {
    return false;
}
int StageScript::GetNextBossWave(int) const {
    return INT_MAX;
}
void StageScript::ClearWave() {}
void StageScript::ProgressToNextInvasion(bool) {}
void StageScript::DelayProgress() {}
void StageScript::UpdateRewardWaves() {}
int StageScript::GetStageGoalWave() const {
    return 0;
}
float StageScript::GetStageProgress() const {
    return 0.0f;
}
GoalType StageScript::GetStageGoalType() const {
    return GoalType::None;
}
void StageScript::CheckTheStageGoalOnLoad() {}
bool StageScript::CompleteGoal() {
    return false;
}
bool StageScript::HasUnlockedNextStage() const {
    return false;
}
void StageScript::ReceiveGoalReward(bool) {}
void StageScript::HandleWaveRewards() {}
void StageScript::HandleBossRewards(bool) {}
bool StageScript::CanGetBossLootbox() const {
    return false;
}
void StageScript::HandleAchievementUnlocks() {}
std::vector<Wave> StageScript::EnemyTypes() const {
    return {};
}
std::optional<Wave> StageScript::GetFixedSpawnFor(int, int) const {
    return std::nullopt;
}

} // namespace vyr
