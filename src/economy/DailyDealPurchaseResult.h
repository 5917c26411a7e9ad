#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// Unavailable: the deal was bought already (or there is no such deal).
enum class DailyDealPurchaseResult : std::int32_t { Success = 0, Unavailable = 1, CantAfford = 2 };

template <>
struct EnumNames<DailyDealPurchaseResult> {
    static constexpr const char* TypeName = "DailyDealPurchaseResult";
    static constexpr EnumName<DailyDealPurchaseResult> Names[] = {
        {DailyDealPurchaseResult::Success, "Success"},
        {DailyDealPurchaseResult::Unavailable, "Unavailable"},
        {DailyDealPurchaseResult::CantAfford, "CantAfford"}};
};

} // namespace vyr
