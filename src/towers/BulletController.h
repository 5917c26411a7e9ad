#pragma once

#include "game/PrefabPool.h"
#include "towers/BulletScript.h"

namespace vyr {

// The bullets of one kind, made at the scene root.
class BulletController : public RootSpawnPool<BulletScript> {
public:
    // A bullet on the projectile layer, not yet fired; null when the pool can make none.
    BulletScript* Spawn();
};

} // namespace vyr
