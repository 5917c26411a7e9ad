// The game balance's look-up in the stage controller; it lives with the stages.
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "game/GameBalance.h"

namespace vyr {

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
