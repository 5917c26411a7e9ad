#pragma once

#include "battle/SplashScript.h"
#include "game/PrefabPool.h"

namespace vyr {

// The death splashes of one size, made at the scene root.
class EnemySplashController : public RootSpawnPool<SplashScript> {
public:
    // A splash that knows its pool, shown; the creep places and starts it.
    SplashScript* Spawn();
};

} // namespace vyr
