/*
 * Numbers the three currencies from 0 without gaps and pairs each with its text name, listed in
 * the same order.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// Stage money, medium currency and gems.
enum class CurrencyType : std::int32_t { Soft = 0, Medium = 1, Hard = 2 };

template <>
struct EnumNames<CurrencyType> {
    static constexpr const char* TypeName = "CurrencyType";
    static constexpr EnumName<CurrencyType> Names[] = {
        {CurrencyType::Soft, "Soft"}, {CurrencyType::Medium, "Medium"}, {CurrencyType::Hard, "Hard"}};
};

} // namespace vyr
