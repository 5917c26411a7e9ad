#include "battle/EnemyPool.h"

#include "battle/EnemyDeathParticleController.h"

namespace vyr {

// The active list is read again at every step: a death takes its creep out of it.
void EnemyPool::KillAll() {
    for (std::size_t i = ActiveItems().size(); i-- > 0;) {
        const auto active = ActiveItems();
        if (i < active.size() && active[i]) {
            active[i]->Die(EnemyDeathReason::Other);
        }
    }
}

bool EnemyPool::HandleUpdateCreeps() {
    // Last to first, so creeps may end their lives during the walk.
    for (std::size_t i = ActiveItems().size(); i-- > 0;) {
        const auto active = ActiveItems();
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
