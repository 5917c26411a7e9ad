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

    // Look-ups by exact id, first match in table order; none (or -1) for an id not in the table.
    const IslandSetup* GetIslandSetupByStage(const std::string& stageID) const {
        return RowAt(GetOrderIDByStage(stageID));
    }
    const IslandSetup* GetIslandSetupByIsland(const std::string& islandID) const {
        return RowAt(GetOrderIDByIsland(islandID));
    }
    int GetOrderIDByStage(const std::string& stageID) const { return Find(&IslandSetup::stageID, stageID); }
    int GetOrderIDByIsland(const std::string& islandID) const {
        return Find(&IslandSetup::islandID, islandID);
    }
    // The row before; none for the first row.
    const IslandSetup* GetPreviousIslandByStage(const std::string& stageID) const {
        return Previous(GetOrderIDByStage(stageID));
    }
    const IslandSetup* GetPreviousIslandByIsland(const std::string& islandID) const {
        return Previous(GetOrderIDByIsland(islandID));
    }
    // The row after; none for the last row.
    const IslandSetup* GetNextIslandByStage(const std::string& stageID) const {
        return Next(GetOrderIDByStage(stageID));
    }
    const IslandSetup* GetNextIslandByIsland(const std::string& islandID) const {
        return Next(GetOrderIDByIsland(islandID));
    }

    // Some island's record in the running game's save game is available but neither unlocked on the map
    // nor visited; false without a game controller.
    bool HasNewlyUnlockedStage() const;
    bool HasNewlyUnlockedStage(const ISaveController& saveGame) const;

private:
    int Find(std::string IslandSetup::*field, const std::string& id) const {
        for (std::size_t i = 0; i < islands.size(); ++i) {
            if (islands[i].*field == id) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    const IslandSetup* RowAt(int order) const {
        return order < 0 || static_cast<std::size_t>(order) >= islands.size()
                   ? nullptr
                   : &islands[static_cast<std::size_t>(order)];
    }
    const IslandSetup* Previous(int order) const { return order < 1 ? nullptr : RowAt(order - 1); }
    const IslandSetup* Next(int order) const { return order < 0 ? nullptr : RowAt(order + 1); }
};

} // namespace vyr
