#pragma once

#include "engine/MonoBehaviour.h"

#include <string>
#include <vector>

namespace vyr {

class ISaveController;

// The islands of the world map in map order.
class WorldMapSetup : public engine::MonoBehaviour {
public:
    struct IslandSetup {
        static constexpr const char* RecordName = "IslandSetup";
        std::string stageID;
        std::string islandID;

        template <class V>
        void Visit(V& v) {
            v("stageID", stageID);
            v("islandID", islandID);
        }
    };
    std::vector<IslandSetup> islands;

    // The island after the one of the stage; none after the last. A stage not in the list gives the
    // first island.
    const IslandSetup* GetNextIslandByStage(const std::string& stageID) const {
        const int order = GetOrderIDByStage(stageID);
        const std::size_t next = static_cast<std::size_t>(order + 1);
        return next < islands.size() ? &islands[next] : nullptr;
    }
    // The first island of the stage; none when it has none.
    const IslandSetup* GetIslandSetupByStage(const std::string& stageID) const {
        const int order = GetOrderIDByStage(stageID);
        return order < 0 ? nullptr : &islands[static_cast<std::size_t>(order)];
    }
    // The island before the stage's; none for the first island and for a stage that has none.
    const IslandSetup* GetPreviousIslandByStage(const std::string& stageID) const {
        const int order = GetOrderIDByStage(stageID);
        return order <= 0 ? nullptr : &islands[static_cast<std::size_t>(order - 1)];
    }
    // The island's index in the list, -1 when the stage has none.
    int GetOrderIDByStage(const std::string& stageID) const {
        for (std::size_t i = 0; i < islands.size(); ++i) {
            if (islands[i].stageID == stageID) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Some island's record in the running game's save game is available but neither unlocked on the map
    // nor visited; false without a game controller.
    bool HasNewlyUnlockedStage() const;
    bool HasNewlyUnlockedStage(const ISaveController& saveGame) const;
};

} // namespace vyr
