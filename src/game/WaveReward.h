/*
 * Describes what one reward wave pays out, with the names its reward type is written under.
 */
#pragma once

#include "lib/BigValue.h"
#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The reward of one reward wave.
struct WaveReward {
    static constexpr const char* RecordName = "WaveReward";

    enum class Type : std::int32_t { MediumCurrency = 0 };

    Type type = Type::MediumCurrency;
    // The amount paid is separate from the particle count below: by default 50 is paid and 5
    // particles are shown.
    BigValue mediumCurrency = BigValue(50.0);
    // Currency particles shown.
    int mediumCurrencyParticles = 5;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("mediumCurrency", mediumCurrency);
        v("mediumCurrencyParticles", mediumCurrencyParticles);
    }
};

// Stands outside the struct because a template can only be specialized at namespace scope, once
// the nested enum is declared.
template <>
struct EnumNames<WaveReward::Type> {
    static constexpr const char* TypeName = "Type";
    static constexpr EnumName<WaveReward::Type> Names[] = {
        {WaveReward::Type::MediumCurrency, "MediumCurrency"}};
};

} // namespace vyr
