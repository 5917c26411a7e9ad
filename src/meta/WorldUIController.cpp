/*
 * Passes this controller to the interface's parts when it is initialized, and later forwards the
 * indicator target to the stage marker.
 */
#include "meta/WorldUIController.h"

#include "meta/IslandPopUp.h"
#include "meta/StageIndicator.h"
#include "meta/WorldMapTutorialUIController.h"

namespace vyr {

void WorldUIController::OnInitialize() {
    // The casts give differently typed pointers one list type; an unset part stays null and is
    // skipped below.
    for (WorldBehaviour* part :
         {static_cast<WorldBehaviour*>(islandPopUp.get()), static_cast<WorldBehaviour*>(islandLocked.get()),
          static_cast<WorldBehaviour*>(worldMapTutorial.get()),
          static_cast<WorldBehaviour*>(stageIndicator.get())}) {
        if (part != nullptr) {
            part->Initialize(*this);
        }
    }
}

void WorldUIController::SetIndicatorTarget(engine::Transform* target) {
    if (stageIndicator) {
        stageIndicator->SetTarget(target);
    }
}

} // namespace vyr
