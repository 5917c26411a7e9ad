/*
 * Starts two splash pools and hands out splashes from either; a missing pool is skipped at the
 * start and gives null on request.
 */
#include "battle/EnemySplashManager.h"

#include "battle/EnemySplashController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace vyr {

void EnemySplashManager::OnInitialize() {
    for (EnemySplashController* pool : {smallSplashes.get(), bigSplashes.get()}) {
        if (pool != nullptr) {
            pool->Initialize(*this);
        }
    }
}

SplashScript* EnemySplashManager::GetSmallSplash() const {
    return smallSplashes ? smallSplashes->Spawn() : nullptr;
}

SplashScript* EnemySplashManager::GetBigSplash() const {
    return bigSplashes ? bigSplashes->Spawn() : nullptr;
}

SplashScript* EnemySplashManager::GetRandomSplash() const {
    // The range is symmetric around 0, and exactly 0 goes to the big pool. When the chosen pool
    // yields nothing, the other is not tried.
    return engine::Random::Range(-50.0f, 50.0f) > 0.0f ? GetSmallSplash() : GetBigSplash();
}

} // namespace vyr
