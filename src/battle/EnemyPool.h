#pragma once

#include "battle/CreepScript.h"
#include "battle/EnemyType.h"
#include "engine/Ref.h"
#include "game/PrefabPool.h"

#include <span>

namespace engine {
class Transform;
}

namespace vyr {

class EnemyDeathParticleController;

// The creeps of one kind (plain, flying or boss), made at the scene root.
class EnemyPool : public RootSpawnPool<CreepScript> {
public:
    // Only reported.
    EnemyType contains = EnemyType::Grunt;
    // The burst its killed creeps play.
    engine::Ref<EnemyDeathParticleController> deathEffect;
    // Off the field: dead creeps wait here for the physics to forget them.
    engine::Ref<engine::Transform> safeZone;

    CreepScript* Spawn() { return Activate(); }
    // Every active creep, last to first, dies for no reason of its own.
    void KillAll();
    // Each active creep's step, last to first; the first that leaves at its path's end ends the walk
    // (it failed the wave). True then.
    bool HandleUpdateCreeps();
    std::span<const engine::Ref<CreepScript>> ActiveEnemies() const { return ActiveItems(); }
    EnemyType Contains() const { return contains; }
    void DeathEffect(const EnemyInfo& info);
};

} // namespace vyr
