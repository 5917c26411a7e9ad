/*
 * Gives each origin of a medium-currency gain a fixed 32-bit number and pairs it with a text name
 * for code that works through EnumNames.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// Where a medium-currency gain comes from.
enum class MediumCurrencySource : std::int32_t {
    // The numbers are written out, so adding an entry in between does not shift the others.
    Cheat = 0,
    PremiumCurrency = 1,
    BeatWave = 2,
    Lootbox = 3,
    BagRV = 4,
    EventMilestone = 5,
    IAPOfferPack = 6,
    InstantBuy = 7,
};

template <>
struct EnumNames<MediumCurrencySource> {
    static constexpr const char* TypeName = "MediumCurrencySource";
    // A new source needs a row here as well as its enumerator.
    static constexpr EnumName<MediumCurrencySource> Names[] = {
        {MediumCurrencySource::Cheat, "Cheat"},
        {MediumCurrencySource::PremiumCurrency, "PremiumCurrency"},
        {MediumCurrencySource::BeatWave, "BeatWave"},
        {MediumCurrencySource::Lootbox, "Lootbox"},
        {MediumCurrencySource::BagRV, "BagRV"},
        {MediumCurrencySource::EventMilestone, "EventMilestone"},
        {MediumCurrencySource::IAPOfferPack, "IAPOfferPack"},
        {MediumCurrencySource::InstantBuy, "InstantBuy"},
    };
};

} // namespace vyr
