#pragma once

#include "engine/Ref.h"
#include "meta/WorldBehaviour.h"
#include "meta/WorldColourPalette.h"

namespace vyr {

class IslandController;
class WorldController;

// One world of the map: a group of islands with its own palette.
class World : public WorldBehaviour {
public:
    using WorldID = vyr::WorldID;
    int id = 0;
    WorldID worldID = WorldID::None;
    engine::Ref<IslandController> islandController;
    engine::Ref<WorldController> worldController;

protected:
    void OnInitialize() override;
};

} // namespace vyr
