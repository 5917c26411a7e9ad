#pragma once

#include "battle/EnemyDeathParticleController.h"

namespace vyr {

// The burst of a creep's armour breaking; it plays like a death burst, at the creep in its colour.
class EnemyArmorBreakParticleController : public EnemyDeathParticleController {};

} // namespace vyr
