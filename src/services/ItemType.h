/*
 * Numbers what an item card can carry and pairs each kind with its text for the EnumNames lookups.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// What an item card carries.
enum class ItemType : std::int32_t { None = 0, Money = 1, Gems = 2, MediumCurrency = 3 };

template <>
struct EnumNames<ItemType> {
    static constexpr const char* TypeName = "ItemType";
    // A new enumerator needs its row here too.
    static constexpr EnumName<ItemType> Names[] = {
        {ItemType::None, "None"},
        {ItemType::Money, "Money"},
        {ItemType::Gems, "Gems"},
        {ItemType::MediumCurrency, "MediumCurrency"},
    };
};

} // namespace vyr
