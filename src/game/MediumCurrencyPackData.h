/*
 * Describes a medium-currency pack by size, gem price, gain and particle count, with each field
 * offered to a visitor under a string key.
 */
#pragma once

#include "lib/BigValue.h"
#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// INVALID is 0, so a value-initialized type is not mistaken for a real size.
enum class MediumCurrencyPackType : std::int32_t { INVALID = 0, Small = 1, Medium = 2, Large = 3 };

template <>
struct EnumNames<MediumCurrencyPackType> {
    static constexpr const char* TypeName = "MediumCurrencyPackType";
    static constexpr EnumName<MediumCurrencyPackType> Names[] = {
        {MediumCurrencyPackType::INVALID, "INVALID"},
        {MediumCurrencyPackType::Small, "Small"},
        {MediumCurrencyPackType::Medium, "Medium"},
        {MediumCurrencyPackType::Large, "Large"},
    };
};

// One medium-currency pack sold for gems.
struct MediumCurrencyPackData {
    static constexpr const char* RecordName = "MediumCurrencyPackData";

    MediumCurrencyPackType type = MediumCurrencyPackType::INVALID;
    // Price and gain both start at 888, so a pack whose fields were never filled still shows
    // nonzero amounts; type staying INVALID is what marks it.
    BigValue hardCurrencyPrice = BigValue(888.0);
    BigValue mediumCurrencyGain = BigValue(888.0);
    int purchaseParticleSpawnCount = 10;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("hardCurrencyPrice", hardCurrencyPrice);
        v("mediumCurrencyGain", mediumCurrencyGain);
        v("purchaseParticleSpawnCount", purchaseParticleSpawnCount);
    }
};

} // namespace vyr
