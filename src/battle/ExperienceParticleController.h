#pragma once

#include "battle/ExperienceStarScript.h"
#include "engine/Vector3.h"
#include "game/PrefabPool.h"

namespace vyr {

// The experience stars, made at the scene root.
class ExperienceParticleController : public RootSpawnPool<ExperienceStarScript> {
public:
    // A star at the position, shown and set up with this pool.
    ExperienceStarScript* Spawn(engine::Vector3 position);
};

} // namespace vyr
