/*
 * Works out a tower card's damage per second and picks which of two damage formulas a player's
 * cohort reads.
 */
#include "towers/TowerStatistics.h"

#include <cmath>
#include <limits>

namespace vyr {

namespace {

// NaN and values beyond the int range are handled before the cast, because converting them to int
// is undefined behaviour.
int CeilToIntSaturated(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::ceil(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

} // namespace

const DamageStatistic& TowerStatistics::Damage(CohortType cohort) const {
    return cohort == CohortType::DamageV1 ? damageB : damage;
}

const DamageStatistic& TowerStatistics::DOTDamage(CohortType cohort) const {
    return cohort == CohortType::DamageV1 ? dotDamageB : dotDamage;
}

int TowerStatistics::GetDPS(int level, int maxLevel, CohortType cohort) const {
    // Both damages are rounded up before they are added: 10.2 and 0.5 become 11 and 1, and an
    // interval of 0.5 gives 12 / 0.5 = 24.
    const double hit = std::ceil(Damage(cohort).GetDamage(level, maxLevel));
    const double overTime = std::ceil(DOTDamage(cohort).GetDamage(level, maxLevel));
    const double interval = speed.Lerp(static_cast<float>(level) / static_cast<float>(maxLevel));
    return CeilToIntSaturated((hit + overTime) / interval);
}

} // namespace vyr
