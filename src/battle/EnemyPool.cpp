#include "battle/EnemyPool.h"

#include "battle/EnemyDeathParticleController.h"

namespace vyr {

void EnemyPool::KillAll() {
    const auto& active = ActiveItems();
    for (std::size_t i = active.size(); i-- > 0;) {
        if (i < active.size() && active[i]) {
            active[i]->Die(EnemyDeathReason::Other);
        }
    }
}

bool EnemyPool::HandleUpdateCreeps() {
    // Last to first, so creeps may end their lives during the walk.
    const auto& active = ActiveItems();
    for (std::size_t i = active.size(); i-- > 0;) {
        if (i < active.size() && active[i] && active[i]->HandleUpdateCreep()) {
            return true;
        }
    }
    return false;
}

void EnemyPool::DeathEffect(const EnemyInfo& info) {
    if (deathEffect) {
        deathEffect->Queue(info);
    }
}

} // namespace vyr
