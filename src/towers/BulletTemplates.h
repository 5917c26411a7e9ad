#pragma once

#include "engine/Prefab.h"
#include "engine/Ref.h"

#include <vector>

namespace vyr {

class ArtSettings;
class BulletController;
class BulletManager;

// The bullet templates of the bullet manager's pools: each kind's class and damage kind, and a small
// stand-in sprite in the colour of the towers that fire it.
class BulletTemplates {
public:
    static constexpr const char* StandInSprite = "Bullet";
    // Bullets fly over the towers and under a grabbed one.
    static constexpr const char* SortingLayer = "Bullets";

    struct Entry {
        engine::Ref<BulletController> BulletManager::*pool;
        engine::Prefab prefab;
    };
    // One template per pool, in the manager's order of pools.
    static std::vector<Entry> ForPools(const ArtSettings& art);
};

} // namespace vyr
