#pragma once

#include "battle/ExperienceStarScript.h"
#include "battle/PrefabPool.h"

namespace vyr {

// The experience stars, made at the scene root.
class ExperienceParticleController : public RootSpawnPool<ExperienceStarScript> {};

} // namespace vyr
