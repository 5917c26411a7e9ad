/*
 * Numbers the gem pack sizes and gives each its text; the catalogue turns a size into the store
 * product that is sold.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

enum class IAP_GemPackID : std::int32_t {
    INVALID = 0,
    Small = 1,
    Medium = 2,
    Large = 3,
    Huge = 4,
    Mega = 5,
    Giga = 6
};

template <>
struct EnumNames<IAP_GemPackID> {
    static constexpr const char* TypeName = "IAP_GemPackID";
    // A new size needs a row here too, or it has no name to look up.
    static constexpr EnumName<IAP_GemPackID> Names[] = {
        {IAP_GemPackID::INVALID, "INVALID"}, {IAP_GemPackID::Small, "Small"},
        {IAP_GemPackID::Medium, "Medium"},   {IAP_GemPackID::Large, "Large"},
        {IAP_GemPackID::Huge, "Huge"},       {IAP_GemPackID::Mega, "Mega"},
        {IAP_GemPackID::Giga, "Giga"},
    };
};

} // namespace vyr
