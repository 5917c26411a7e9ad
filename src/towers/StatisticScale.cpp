#include "towers/StatisticScale.h"

#include "towers/MaxStats.h"

#include <cmath>

namespace vyr {

namespace {

// Attacks per second of an interval: a faster tower shows a higher number, the fastest of its kind 100.
float AttackRate(float interval) {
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
        return std::fabs(maxima.dotIntervalMinimum - value);
    default:
        return value;
    }
}

int StatisticScale::ShownNumber(StatisticType type, float measured, const MaxStats& maxima, CardRarity rarity,
                                float multiplierStatisticCard) {
    if (type == StatisticType::Damage || type == StatisticType::DotDamage) {
        return static_cast<int>(std::floor(static_cast<double>(measured) * multiplierStatisticCard));
    }
    const double maximum = Maximum(type, maxima, rarity);
    if (!(maximum > 0.0)) {
        return 0;
    }
    return static_cast<int>(std::floor(static_cast<double>(measured) / maximum * 100.0));
}

} // namespace vyr
