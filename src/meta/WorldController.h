#pragma once

#include "engine/Ref.h"
#include "meta/WorldBehaviour.h"
#include "meta/WorldMapBounds.h"

#include <string>
#include <vector>

namespace vyr {

class BaseIsland;
class EventIsland;
class Island;
class World;

// The worlds of the map, the event island, the selected island and the rectangle the camera pans over.
class WorldController : public WorldBehaviour {
public:
    std::vector<engine::Ref<World>> worlds;
    // Initialised after the worlds.
    engine::Ref<EventIsland> eventIsland;
    engine::Ref<BaseIsland> currentIsland;
    WorldMapBounds worldMapBounds;

    // Refused for no island and a blocked one. A locked island is accepted without becoming the selection.
    bool ChangeSelection(BaseIsland* island);
    Island* GetIsland(const std::string& islandID) const;
    // The island before it in world order, across worlds; none for the first of the first world.
    Island* GetPreviousIsland(int worldID, int islandID) const;
    // The bounds grown over every island (an editing aid: the scene stores its bounds).
    void CalculateWorldBounds();
    // Some island plays its unlock now.
    bool AnyIslandUnlocking() const;
    // Every normal island, world by world.
    std::vector<Island*> AllIslands() const;

protected:
    // A map started on its own brings the application scene.
    void Awake() override;
    void OnInitialize() override;
};

} // namespace vyr
