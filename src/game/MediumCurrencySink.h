/*
 * Numbers the two uses of medium currency and lists their names for EnumNames. CardUpgrade is 0,
 * so a value-initialized sink means CardUpgrade.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// What medium currency is spent on.
enum class MediumCurrencySink : std::int32_t { CardUpgrade = 0, DailyDeal = 1 };

template <>
struct EnumNames<MediumCurrencySink> {
    static constexpr const char* TypeName = "MediumCurrencySink";
    static constexpr EnumName<MediumCurrencySink> Names[] = {
        {MediumCurrencySink::CardUpgrade, "CardUpgrade"},
        {MediumCurrencySink::DailyDeal, "DailyDeal"},
    };
};

} // namespace vyr
