/*
 * Turns a card level into damage by one of three formulas chosen by damageType, and describes the
 * chosen formula as text.
 */
#include "towers/DamageStatistic.h"

#include <cmath>
#include <stdexcept>

namespace vyr {

float DamageStatistic::GetDamage(int level, int maxLevel) const {
    switch (damageType) {
    case DamageCalculationType::Legacy:
        return damage.Lerp(static_cast<float>(level) / static_cast<float>(maxLevel));
    case DamageCalculationType::Exponential:
        // With base 10 and factor 1.2, level 2 gives 14.4; level 0 gives the base itself.
        return exponentialDamageBase * std::pow(exponentialDamageFactor, static_cast<float>(level));
    case DamageCalculationType::Multiplied:
        // Level 0 needs its own case, as the product would be zero. With base 10 and multiplier
        // 1.5, level 1 gives 15 and level 2 gives 30.
        return level == 0 ? damageBase : damageBase * (damageMultiplier * static_cast<float>(level));
    }
    // Reached only when damageType holds none of the three values.
    throw std::logic_error("The enum TowerStatistics.damageType has an invalid value.");
}

float DamageStatistic::GetMaxDamage(int maxLevel) const {
    return damageType == DamageCalculationType::Legacy ? damage.max : GetDamage(maxLevel, maxLevel);
}

float DamageStatistic::GetMultiplier(int level) const {
    return level == 0 ? 1.0f : damageMultiplier * static_cast<float>(level);
}

std::string DamageStatistic::DamageTypeInfo() const {
    const char* formula = "INVALID TYPE!";
    switch (damageType) {
    case DamageCalculationType::Legacy:
        formula = "Lerp(Damage.Min, Damage.Max, CardLevelRatio)";
        break;
    case DamageCalculationType::Exponential:
        formula = "ExponentialDamageBase * (ExponentialDamageFactor ^ CardLevel)";
        break;
    case DamageCalculationType::Multiplied:
        formula = "DamageBase * (CardLevel * DamageMultiplier)";
        break;
    }
    return std::string("Damage Formula:\n") + formula;
}

} // namespace vyr
