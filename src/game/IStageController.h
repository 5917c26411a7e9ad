#pragma once

#include <string>

namespace vyr {

// The stage controller as the subsystems below the battle see it. StageController of battle/ fills it.
class IStageController {
public:
    // Islands whose stage has a record (the active stage always counts).
    int StagesVisited = 0;

    // Event stage ids start with "Event".
    static bool IsEventStageID(const std::string& stageID) { return stageID.starts_with("Event"); }

    virtual void UpdateStagesVisited() = 0;

protected:
    IStageController() = default;
    IStageController(const IStageController&) = default;
    IStageController& operator=(const IStageController&) = default;
    virtual ~IStageController() = default;
};

} // namespace vyr
