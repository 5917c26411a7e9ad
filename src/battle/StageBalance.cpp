/*
 * Turns an invasion number into an enemy count and a minimum health, using the stage's tuning
 * fields.
 */
#include "battle/StageBalance.h"

#include <algorithm>
#include <cmath>

namespace vyr {

int StageBalance::GetEnemyWaveCount(int invasionCurrent) const {
    // With the defaults, invasion 25 gives 10 + floor(2.5) = 12 enemies, and the cap of 30 is
    // reached at invasion 200.
    const int added =
        static_cast<int>(std::floor(invasionEnemyIncrease * static_cast<float>(invasionCurrent)));
    return std::min(waveEnemyCount + added, maximumWaveEnemyCount);
}

BigValue StageBalance::GetInvasionMinimumHealth(int invasion) const {
    if (invasion == 0) {
        // Set field by field, not normalised: lifeFirstRoundEnemyBase x 10^lifeFirstRoundAddZeroes.
        BigValue first;
        first.SetCoreValue(static_cast<double>(lifeFirstRoundEnemyBase));
        first.SetCoreExponent(lifeFirstRoundAddZeroes);
        return first;
    }
    BigValue health(static_cast<double>(lifeMaxEnemyBase));
    // Each step multiplies the health by 1 + factor. With the defaults, invasion 2 gives 15 x 1.75
    // x 2.5 = 65.625.
    for (int i = 1; i <= invasion; ++i) {
        const float factor = curveDifficultySteepness * static_cast<float>(i);
        health = health + health * BigValue(static_cast<double>(factor));
    }
    // Added after the growth, so it scales the finished result.
    health.SetCoreExponent(health.CoreExponent() + lifeAddZeroes);
    return health;
}

} // namespace vyr
