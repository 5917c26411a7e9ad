/*
 * Numbers the ways a card's value can be made and pairs each with its text for the EnumNames
 * lookups.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// How an item card's value is made.
enum class ItemAction : std::int32_t { None = 0, Multiplier = 1, Value = 2, RandomMinMax = 3 };

template <>
struct EnumNames<ItemAction> {
    static constexpr const char* TypeName = "ItemAction";
    // A new enumerator needs its row here to be found by name.
    static constexpr EnumName<ItemAction> Names[] = {
        {ItemAction::None, "None"},
        {ItemAction::Multiplier, "Multiplier"},
        {ItemAction::Value, "Value"},
        {ItemAction::RandomMinMax, "RandomMinMax"},
    };
};

} // namespace vyr
