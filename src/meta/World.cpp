#include "meta/World.h"

#include "meta/IslandController.h"

namespace vyr {

void World::OnInitialize() {
    if (islandController) {
        // Before its islands load: they colour themselves with this world's palette.
        islandController->controller = *this;
        islandController->Initialize(*this);
    }
}

} // namespace vyr
