#pragma once

#include "app/SessionAction.h"

namespace vyr {

class StageScript;

// The analytics facade (reached as BaseGameController::Analytics): one operation per game event;
// it decides which sinks receive it.
class Analytics {
public:
    // A session start or end, with the stage it happened on (none while no stage is active).
    static void LogSessionAction(SessionAction action, const StageScript* stage);
};

} // namespace vyr
