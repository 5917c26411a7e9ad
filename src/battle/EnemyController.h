#pragma once

#include "battle/CreepScript.h"
#include "battle/EnemyType.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/IEnemyController.h"

#include <array>

namespace engine {
class Collider2D;
}

namespace vyr {

class EnemyPool;
class TowerSetup;

// The three creep pools: makes creeps by kind, steps them every frame, kills them all at once, counts
// them and finds ricochet targets.
class EnemyController final : public GameBehaviour, public IEnemyController {
public:
    engine::Ref<EnemyPool> grunts;
    engine::Ref<EnemyPool> flying;
    engine::Ref<EnemyPool> bosses;

    // The next creep number: 0 first, and 0 again instead of the 32-bit maximum. Shared by every stage.
    static int IDCount();
    // Creeps handed out, dead ones included until they are back in their pool.
    int ActiveCount() const override;
    // Each pool's step, grunts, flying, bosses.
    void HandleUpdate() override;
    // Grunt, Armored: grunts; GruntBoss, ArmoredBoss: bosses; Flying: flying. std::invalid_argument
    // "Unknown enemy: <name>" for any other kind.
    EnemyPool* GetEnemyPool(EnemyType type) const;
    // None when the kind's pool is missing or makes no creep.
    CreepScript* Spawn(EnemyType enemyType, const CreepScript::State& state);
    void KillAllEnemies();
    // The creep nearest to the original one among those ahead (+1) or behind (-1) it along the path;
    // none for any other direction. The tower's setup is not consulted.
    CreepScript* GetNextRicochetTarget(const TowerSetup* definition, const ICreepScript& originalTarget,
                                       int direction) const override;
    static CreepScript* FindByCollider(const engine::Collider2D* collider);

protected:
    // Templates and bursts to the pools, each initialised right after.
    void OnInitialize() override;

private:
    std::array<EnemyPool*, 3> AllPools() const;

    bool initialized_ = false;
};

} // namespace vyr
