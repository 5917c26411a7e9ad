#pragma once

#include "lib/EnumNames.h"
#include "lib/MinMaxFloat.h"

#include <cstdint>
#include <string>

namespace vyr {

// One damage formula of a tower card: how the damage grows with the card's level.
class DamageStatistic {
public:
    static constexpr const char* RecordName = "DamageStatistic";

    enum class DamageCalculationType : std::int32_t { Legacy = 0, Exponential = 1, Multiplied = 2 };

    // The damage at card level `level` of `maxLevel`; throws std::logic_error for an unknown formula.
    float GetDamage(int level, int maxLevel) const;
    float GetMaxDamage(int maxLevel) const;
    // damageMultiplier x level, and 1 at level 0.
    float GetMultiplier(int level) const;
    bool IsMultiplierSet() const { return damageMultiplier != 0.0f; }
    // "Damage Formula:" and the formula in words, for the settings editor.
    std::string DamageTypeInfo() const;
    bool DamageTypeLegacy() const { return damageType == DamageCalculationType::Legacy; }
    bool DamageTypeExponential() const { return damageType == DamageCalculationType::Exponential; }
    bool DamageTypeMultiplied() const { return damageType == DamageCalculationType::Multiplied; }

    template <class V>
    void Visit(V& v) {
        v("damageType", damageType);
        v("damage", damage);
        v("exponentialDamageBase", exponentialDamageBase);
        v("exponentialDamageFactor", exponentialDamageFactor);
        v("damageBase", damageBase);
        v("damageMultiplier", damageMultiplier);
    }

    DamageCalculationType damageType = DamageCalculationType::Exponential;
    MinMaxFloat damage;
    float exponentialDamageBase = 0.0f;
    float exponentialDamageFactor = 0.0f;
    float damageBase = 0.0f;
    float damageMultiplier = 0.0f;
};

template <>
struct EnumNames<DamageStatistic::DamageCalculationType> {
    static constexpr const char* TypeName = "DamageCalculationType";
    static constexpr EnumName<DamageStatistic::DamageCalculationType> Names[] = {
        {DamageStatistic::DamageCalculationType::Legacy, "Legacy"},
        {DamageStatistic::DamageCalculationType::Exponential, "Exponential"},
        {DamageStatistic::DamageCalculationType::Multiplied, "Multiplied"},
    };
};

} // namespace vyr
