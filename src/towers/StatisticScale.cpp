/*
 * Turns raw tower statistics into the whole numbers shown on screens. ValueAt reads the raw value
 * at a card level, Measure converts it to a scale, and ShownNumber sets the measured value against
 * Maximum. ShownNumber expects its input to have gone through Measure already, because Maximum
 * returns speed as a rate and not as an interval.
 */
#include "towers/StatisticScale.h"

#include "towers/MaxStats.h"
#include "towers/TowerStatistics.h"

#include <cmath>

namespace vyr {

namespace {

// Attacks per second of an interval: a faster tower shows a higher number, the fastest of its kind 100.
float AttackRate(float interval) {
    // An interval of 0 or less gives a rate of 0 instead of a division by zero.
    return interval > 0.0f ? 1.0f / interval : 0.0f;
}

} // namespace

float StatisticScale::Maximum(StatisticType type, const MaxStats& maxima, CardRarity rarity) {
    switch (type) {
    case StatisticType::Damage:
        return maxima.GetDamage(rarity);
    case StatisticType::DotDamage:
        return maxima.GetDotDamage(rarity);
    case StatisticType::Speed:
        // The shortest interval becomes the highest rate: with a minimum of 0.5 s the maximum is 2
        // attacks per second, and a tower at 1 s measures 1 and shows 50.
        return AttackRate(maxima.speedMinimum);
    case StatisticType::Range:
        return maxima.range;
    case StatisticType::Splash:
        return maxima.splash;
    case StatisticType::DotSteps:
        return static_cast<float>(maxima.dotSteps);
    case StatisticType::DotInterval:
        return maxima.dotIntervalMinimum;
    case StatisticType::Stun:
        return maxima.stun;
    case StatisticType::Slow:
        return maxima.slow;
    case StatisticType::Money:
        return maxima.moneyBoost;
    }
    return 0.0f;
}

float StatisticScale::Measure(StatisticType type, float value, const MaxStats& maxima) {
    switch (type) {
    case StatisticType::Speed:
        return AttackRate(value);
    case StatisticType::DotInterval:
        // A value at the minimum measures 0, and the distance counts the same on either side: 0.75
        // against a minimum of 0.5 gives 0.25.
        return std::fabs(maxima.dotIntervalMinimum - value);
    default:
        return value;
    }
}

float StatisticScale::ValueAt(StatisticType type, const TowerStatistics& stats, CohortType cohort, int level,
                              int maxLevel) {
    // Converted to float before dividing, since an integer division would give 0 below the top
    // level; level 3 of 12 gives 0.25. A maximum level of 0 or less reads the start of the range.
    const float ratio = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
    switch (type) {
    case StatisticType::Damage:
        // The damage kinds depend on the cohort and take the level itself, because their formula
        // and not a plain ratio sets the growth.
        return stats.Damage(cohort).GetDamage(level, maxLevel);
    case StatisticType::DotDamage:
        return stats.DOTDamage(cohort).GetDamage(level, maxLevel);
    case StatisticType::Speed:
        return stats.speed.Lerp(ratio);
    case StatisticType::Range:
        return stats.range.Lerp(ratio);
    case StatisticType::Splash:
        return stats.splash.Lerp(ratio);
    case StatisticType::Stun:
        return stats.stun.Lerp(ratio);
    case StatisticType::Slow:
        return stats.slow.Lerp(ratio);
    case StatisticType::Money:
        return stats.moneyBoost.Lerp(ratio);
    case StatisticType::DotSteps:
    case StatisticType::DotInterval:
        return 0.0f;
    }
    return 0.0f;
}

int StatisticScale::ShownNumber(StatisticType type, float measured, const MaxStats& maxima, CardRarity rarity,
                                float multiplierStatisticCard) {
    // The damage kinds return before the maximum is consulted: 2.5 with a multiplier of 3 gives
    // 7.5 and shows 7.
    if (type == StatisticType::Damage || type == StatisticType::DotDamage) {
        return static_cast<int>(std::floor(static_cast<double>(measured) * multiplierStatisticCard));
    }
    const double maximum = Maximum(type, maxima, rarity);
    // Written as a negation so that a NaN maximum also ends here, before the division.
    if (!(maximum > 0.0)) {
        return 0;
    }
    // Rounded down, so 100 appears only once the maximum is really reached.
    return static_cast<int>(std::floor(static_cast<double>(measured) / maximum * 100.0));
}

} // namespace vyr
