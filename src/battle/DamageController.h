#pragma once

#include "battle/CreepDamageScript.h"
#include "battle/PrefabPool.h"

namespace vyr {

// The floating damage numbers; room for 100 is reserved.
class DamageController : public ReservingPool<CreepDamageScript, 100> {};

} // namespace vyr
