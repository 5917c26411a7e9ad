#pragma once

#include "engine/Ref.h"
#include "meta/WorldBehaviour.h"

#include <vector>

namespace vyr {

class Island;
class World;

// The islands of one world, in world order.
class IslandController : public WorldBehaviour {
public:
    std::vector<engine::Ref<Island>> islands;
    engine::Ref<World> controller;

protected:
    // Each island: linked, initialised, then its record loaded.
    void OnInitialize() override;
};

} // namespace vyr
