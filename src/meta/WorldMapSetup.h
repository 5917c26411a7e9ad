#pragma once

#include "engine/MonoBehaviour.h"

#include <string>
#include <vector>

namespace vyr {

// The islands of the world map in map order.
class WorldMapSetup : public engine::MonoBehaviour {
public:
    struct IslandSetup {
        std::string stageID;
        std::string islandID;
    };
    std::vector<IslandSetup> islands;

    // Some island is unlocked but neither seen nor played; the island states come with the world map.
    bool HasNewlyUnlockedStage() const { return false; }
};

} // namespace vyr
