#pragma once

#include "battle/PrefabPool.h"
#include "towers/BulletScript.h"

namespace vyr {

// The bullets of one attack type, made at the scene root.
class BulletController : public RootSpawnPool<BulletScript> {};

} // namespace vyr
