/*
 * Walks the world's islands in list order, skips empty entries and brings the others to their
 * loaded state.
 */
#include "meta/IslandController.h"

#include "meta/Island.h"

namespace vyr {

void IslandController::OnInitialize() {
    for (const engine::Ref<Island>& island : islands) {
        if (!island) {
            continue;
        }
        island->Initialize(*this);
        // LoadState() finds the world's palette through this link, so it has to be set first.
        island->islandController = *this;
        island->LoadState();
    }
}

} // namespace vyr
