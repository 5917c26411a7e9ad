#pragma once

#include "battle/CreepScript.h"
#include "battle/PrefabPool.h"

namespace vyr {

// The creeps of one kind (plain, flying or boss), made at the scene root.
class EnemyPool : public RootSpawnPool<CreepScript> {};

} // namespace vyr
