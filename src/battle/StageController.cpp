#include "battle/StageController.h"

#include "battle/StageScript.h"
#include "engine/GameObject.h"
#include "lib/ISaveController.h"

namespace vyr {

StageScript* StageController::GetStage(const std::string& id) const {
    for (const auto* list : {&stages, &eventStages}) {
        for (const engine::Ref<StageScript>& stage : *list) {
            if (stage && stage->StageName() == id) {
                return stage.get();
            }
        }
    }
    return nullptr;
}

StageScript* StageController::ActivateLevel(const std::string& id) {
    StageScript* stageTemplate = GetStage(id);
    if (stageTemplate == nullptr) {
        return nullptr;
    }
    StageScript* stage = Instantiate(*stageTemplate, &transform());
    if (stage != nullptr) {
        stage->gameObject().SetName(stageTemplate->StageName());
    }
    return stage;
}

int StageController::StagesVisited() const {
    int visited = 0;
    for (const engine::Ref<StageScript>& stage : stages) {
        visited += stage && SaveGame().HasKey(stage->StageName()) ? 1 : 0;
    }
    return visited;
}

} // namespace vyr
