/*
 * Tells from the saved island states whether an island is available but neither unlocked nor
 * visited; the form without arguments takes the save from the running application and answers
 * false without a game controller, application or store.
 */
#include "game/WorldMapSetup.h"

#include "game/AppContext.h"
#include "game/IGameController.h"
#include "lib/ISaveController.h"
#include "meta/BaseIsland.h"

#include <algorithm>

namespace vyr {

bool WorldMapSetup::HasNewlyUnlockedStage() const {
    const AppContext* app = AppContext::Current();
    return IGameController::gameController && app != nullptr && app->SaveGameStore() != nullptr &&
           HasNewlyUnlockedStage(*app->SaveGameStore());
}

bool WorldMapSetup::HasNewlyUnlockedStage(const ISaveController& saveGame) const {
    return std::any_of(islands.begin(), islands.end(), [&saveGame](const IslandSetup& island) {
        const std::optional<BaseIsland::IslandState> state =
            saveGame.GetObject<BaseIsland::IslandState>(island.islandID);
        // An island with no saved record does not count as new.
        return state && state->isAvailable && !state->isUnlocked && !state->isVisited;
    });
}

} // namespace vyr
