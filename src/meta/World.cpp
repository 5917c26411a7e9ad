#include "meta/World.h"

#include "meta/IslandController.h"

namespace vyr {

void World::OnInitialize() {
    if (islandController) {
        islandController->Initialize(*this);
        islandController->controller = *this;
    }
}

} // namespace vyr
