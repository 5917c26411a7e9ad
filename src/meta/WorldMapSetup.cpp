#include "meta/WorldMapSetup.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "lib/ISaveController.h"
#include "meta/BaseIsland.h"

#include <algorithm>

namespace vyr {

bool WorldMapSetup::HasNewlyUnlockedStage() const {
    const vyr::AppController* app = BaseGameController::AppController();
    return BaseGameController::gameController && app != nullptr && app->saveGame &&
           HasNewlyUnlockedStage(*app->saveGame);
}

bool WorldMapSetup::HasNewlyUnlockedStage(const ISaveController& saveGame) const {
    return std::any_of(islands.begin(), islands.end(), [&saveGame](const IslandSetup& island) {
        const std::optional<BaseIsland::IslandState> state =
            saveGame.GetObject<BaseIsland::IslandState>(island.islandID);
        return state && state->isAvailable && !state->isUnlocked && !state->isVisited;
    });
}

} // namespace vyr
