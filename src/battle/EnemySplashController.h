#pragma once

#include "battle/PrefabPool.h"
#include "battle/SplashScript.h"

namespace vyr {

// The death splashes, made at the scene root.
class EnemySplashController : public RootSpawnPool<SplashScript> {};

} // namespace vyr
