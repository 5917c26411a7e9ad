#pragma once

#include "game/IStageScript.h"
#include "game/WorldMapSetup.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vyr {

class ISaveController;
enum class TournamentType : std::int32_t;

// The stage controller as the subsystems below the battle see it. StageController of battle/ fills it.
class IStageController {
public:
    // Islands whose stage has a record (the active stage always counts).
    int StagesVisited = 0;

    // Event stage ids start with "Event".
    static bool IsEventStageID(const std::string& stageID) { return stageID.starts_with("Event"); }

    virtual void UpdateStagesVisited() = 0;
    // The active stage's live record (none with skipCurrent) for its island, else the stored one.
    virtual std::optional<IStageScript::StageState> GetStageState(const WorldMapSetup::IslandSetup& island,
                                                                  bool skipCurrent) const = 0;
    static std::optional<IStageScript::StageState> LoadStageState(const WorldMapSetup::IslandSetup& island,
                                                                  const ISaveController& secureSave);
    // The automatic-spawn event stage's record for that tournament type; none for other types.
    static std::optional<IStageScript::StageState>
    LoadEventStageState(TournamentType type, const std::string& stageName, const ISaveController& secureSave);

protected:
    IStageController() = default;
    IStageController(const IStageController&) = default;
    IStageController& operator=(const IStageController&) = default;
    virtual ~IStageController() = default;
};

} // namespace vyr
