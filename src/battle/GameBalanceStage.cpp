// The wave-reward rules of the game balance that read a stage; they live with the stages.
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "game/GameBalance.h"

#include <limits>

namespace vyr {

int GameBalance::WaveRewards::FirstRewardWave(const IStageScript& stage) const {
    return stage.IsFirstStage() ? rewardPatternNormal.startOffset - 1 : stage.StageStartWave() + 1;
}

const WaveReward* GameBalance::WaveRewards::GetWaveReward(const IStageScript& stage, int waveZeroBased,
                                                          const IRemoteSettings* remoteSettings) const {
    if (stage.IsEventStage()) {
        return nullptr;
    }
    return GetWaveReward(rewardPatternNormal, FirstRewardWave(stage), waveZeroBased, remoteSettings);
}

int GameBalance::WaveRewards::GetRewardWave(const IStageScript& stage, int waveZeroBased) const {
    if (stage.IsEventStage()) {
        return std::numeric_limits<int>::max();
    }
    return GetRewardWave(rewardPatternNormal, FirstRewardWave(stage), waveZeroBased);
}

int GameBalance::WaveRewards::GetPreviousRewardWave(const IStageScript& stage, int waveZeroBased) const {
    if (stage.IsEventStage()) {
        return 0;
    }
    return GetPreviousRewardWave(rewardPatternNormal, FirstRewardWave(stage), waveZeroBased);
}

void GameBalance::FindCorrespondingStage(const StageController& stageController) {
    const auto& stages = stageController.stages;
    if (stages.empty()) {
        dynamicMoney.stageName = "No stages are set in the stage controller";
        return;
    }
    const int index = dynamicMoney.stageStart - 1;
    if (index < 0 || index >= static_cast<int>(stages.size())) {
        dynamicMoney.stageName = "stageStart is out of range";
        return;
    }
    const StageScript* stage = stages[static_cast<std::size_t>(index)].get();
    dynamicMoney.stageName = stage != nullptr ? stage->StageName() : "selected stage is null";
}

} // namespace vyr
