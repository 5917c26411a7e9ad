/*
 * Pairs each reward number with its text name through an EnumNames specialization. A new
 * enumerator needs its own row in Names, because the two lists are separate and have to be kept in
 * step by hand.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The second reward of a kickstart offer.
enum class KickstartType : std::int32_t {
    NONE = 0,
    MONEYBOOST = 1,
    TOWERBOOST = 2,
    PREMIUMSPOT = 3,
    RETRYGROUP = 4,
    TOWERS = 5,
};

template <>
struct EnumNames<KickstartType> {
    static constexpr const char* TypeName = "KickstartType";
    static constexpr EnumName<KickstartType> Names[] = {
        {KickstartType::NONE, "NONE"},
        {KickstartType::MONEYBOOST, "MONEYBOOST"},
        {KickstartType::TOWERBOOST, "TOWERBOOST"},
        {KickstartType::PREMIUMSPOT, "PREMIUMSPOT"},
        {KickstartType::RETRYGROUP, "RETRYGROUP"},
        {KickstartType::TOWERS, "TOWERS"},
    };
};

} // namespace vyr
