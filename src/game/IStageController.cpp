/*
 * Reads stored stage records by key, an island's under its stage id and an event stage's under the
 * given name, and passes a missing record on as none.
 */
#include "game/IStageController.h"

#include "game/IEventStageBossAutoSpawn.h"
#include "game/TournamentSettings.h"

namespace vyr {

std::optional<IStageScript::StageState>
IStageController::LoadStageState(const WorldMapSetup::IslandSetup& island,
                                 const ISaveController& secureSave) {
    return IStageScript::LoadState<IStageScript::StageState>(secureSave, island.stageID);
}

std::optional<IStageScript::StageState>
IStageController::LoadEventStageState(TournamentType type, const std::string& stageName,
                                      const ISaveController& secureSave) {
    if (type != TournamentType::BossAutoSpawn) {
        return std::nullopt;
    }
    std::optional<IEventStageBossAutoSpawn::BossAutoSpawnState> stored =
        IStageScript::LoadState<IEventStageBossAutoSpawn::BossAutoSpawnState>(secureSave, stageName);
    if (!stored) {
        return std::nullopt;
    }
    // The cast selects the base part, so the returned copy keeps the StageState fields and drops
    // whatever the derived record adds.
    return static_cast<const IStageScript::StageState&>(*stored);
}

} // namespace vyr
