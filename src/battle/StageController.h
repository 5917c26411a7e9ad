#pragma once

#include "app/GameBehaviour.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace vyr {

class StageScript;

// The stage templates of the main line and the events; makes the active stage from one of them.
class StageController : public GameBehaviour {
public:
    // Each named by its scene object; the name is also the key of its record.
    std::vector<engine::Ref<StageScript>> stages;
    std::vector<engine::Ref<StageScript>> eventStages;

    // The template of that name; none when there is none.
    StageScript* GetStage(const std::string& id) const;
    // A new copy of the template of that name under this controller, named like the template; none when
    // there is no such template. The caller initialises it.
    StageScript* ActivateLevel(const std::string& id);
    // Stages of the main line that have a saved record.
    int StagesVisited() const;

protected:
    void OnInitialize() override {}
};

} // namespace vyr
