#pragma once

#include "game/CardRarity.h"
#include "game/CohortType.h"
#include "towers/StatisticType.h"

namespace vyr {

class MaxStats;
class TowerStatistics;

// The scale on which the screens show a tower statistic: damage times the card multiplier, every
// other statistic as a whole percentage of its kind's maximum.
class StatisticScale {
public:
    // The kind's maximum of that statistic (the rarity's one for the damage kinds).
    static float Maximum(StatisticType type, const MaxStats& maxima, CardRarity rarity);
    // The value a statistic is scaled from: Speed (an attack interval) as attacks per second, against
    // the rate of the kind's shortest interval, so that a faster tower reads higher; DotInterval as its
    // distance from the kind's minimum; every other statistic as it is.
    static float Measure(StatisticType type, float value, const MaxStats& maxima);
    // A tower card's raw value of the statistic at card level `level` of `maxLevel` (0 for DotSteps and
    // DotInterval, which are no levelled values).
    static float ValueAt(StatisticType type, const TowerStatistics& stats, CohortType cohort, int level,
                         int maxLevel);
    // The whole number shown for a measured value; 0 against a maximum that is not above 0.
    static int ShownNumber(StatisticType type, float measured, const MaxStats& maxima, CardRarity rarity,
                           float multiplierStatisticCard);
};

} // namespace vyr
