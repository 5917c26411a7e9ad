#pragma once

#include "battle/CreepDamageScript.h"
#include "game/PrefabPool.h"

namespace vyr {

// The floating numbers of one kind (plain hits, resisted hits or bounties); room for 100 is reserved
// under the pool.
class DamageController : public ReservingPool<CreepDamageScript, 100> {
public:
    CreepDamageScript* Spawn() { return Activate(); }
};

} // namespace vyr
