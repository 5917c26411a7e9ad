/*
 * Finds stage templates by name, makes the live stage from one, and reads the states of the world
 * map's islands. The state of the active stage comes from the live object and that of the others
 * from the save, so the visited count does not depend on the active stage having been stored. The
 * conversion works on the saved records alone and needs the active card slots in their final
 * order, because it stores positions in that list.
 */
#include "battle/StageController.h"

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "lib/ISaveController.h"
#include "towers/CardState.h"

namespace vyr {

StageScript* StageController::GetStage(const std::string& id) const {
    // The id decides which list is searched; there is no fallback to the other one.
    for (const engine::Ref<StageScript>& stage : IsEventStageID(id) ? eventStages : stages) {
        if (stage && stage->StageName() == id) {
            return stage.get();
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
    if (stage == nullptr) {
        return nullptr;
    }
    // The name is the key of the stage's record and what GetStageState compares with the island,
    // so the copy must carry the template's.
    stage->gameObject().SetName(stageTemplate->StageName());
    stage->transform().SetPosition(engine::Vector3());
    stage->transform().SetRotation(engine::Quaternion::identity());
    stage->directedPlacement = directedPlacement;
    return stage;
}

void StageController::UpdateStagesVisited() {
    const WorldMapSetup* world = gameController ? gameController->worldSetup.get() : nullptr;
    // Set before the world is tested, so a missing world gives 0 and not the previous count.
    StagesVisited = 0;
    if (world == nullptr) {
        return;
    }
    for (const WorldMapSetup::IslandSetup& island : world->islands) {
        // What counts is that a state exists, not what it holds; false keeps the active stage in
        // the count.
        StagesVisited += GetStageState(island, false) ? 1 : 0;
    }
}

std::optional<StageScript::StageState>
StageController::GetStageState(const WorldMapSetup::IslandSetup& island, bool skipCurrent) const {
    const StageScript* active = gameController ? gameController->stageActive.get() : nullptr;
    if (active != nullptr && island.stageID == active->StageName()) {
        // When skipped, the active island gives an empty result and does not fall through to its
        // saved record.
        return skipCurrent ? std::nullopt : std::optional(active->state);
    }
    return LoadStageState(island, SaveGame());
}

void StageController::ConvertAllStageSpots(IGameController& gameController,
                                           std::span<const std::shared_ptr<TowerCardState>> activeSlots) {
    const WorldMapSetup* world = gameController.worldSetup.get();
    if (world == nullptr) {
        return;
    }
    ISaveController& saveGame = gameController.SaveGame();
    for (const WorldMapSetup::IslandSetup& island : world->islands) {
        std::optional<StageScript::StageState> stored = LoadStageState(island, saveGame);
        if (!stored || !stored->towers) {
            continue;
        }
        for (auto& [spot, tower] : *stored->towers) {
            if (tower.typeOld == TowerType::NONE) {
                continue;
            }
            // Cleared first, so a tower whose kind is in no slot ends at -1 and not at an old
            // index.
            tower.typeIndex = -1;
            for (std::size_t i = 0; i < activeSlots.size(); ++i) {
                // Empty slots are passed over but still count: with slots empty, A, A, a tower of
                // kind A gets index 1.
                if (activeSlots[i] && activeSlots[i]->towerType == tower.typeOld) {
                    tower.typeIndex = static_cast<int>(i);
                    break;
                }
            }
            if (tower.typeIndex < 0) {
                DevLog::LogWarning(nullptr, "Could not find index for " +
                                                std::string(EnumToName(tower.typeOld).value_or("?")));
            }
        }
        // The changes were made on a locally loaded record and reach the save through this call.
        saveGame.SetObject(island.stageID, *stored);
    }
}

} // namespace vyr
