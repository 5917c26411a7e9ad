/*
 * Numbers the kinds explicitly and pairs each, through the EnumNames specialisation, with a text
 * spelled like its enumerator.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The kinds of gem gains and spends that analytics tells apart.
enum class ResourceItemType : std::int32_t {
    Reroll = 0,
    MediumCurrency = 1,
    InstantBuy = 2,
    Lootbox = 3,
    Daily = 4,
    Loot = 5,
    IAP = 6,
    Upgrades = 7,
    EventLoot = 8,
    Ads = 9,
};

template <>
struct EnumNames<ResourceItemType> {
    static constexpr const char* TypeName = "ResourceItemType";
    // Nothing ties this table to the enum at compile time, so a new kind needs a row here as well
    // as an enumerator.
    static constexpr EnumName<ResourceItemType> Names[] = {
        {ResourceItemType::Reroll, "Reroll"},
        {ResourceItemType::MediumCurrency, "MediumCurrency"},
        {ResourceItemType::InstantBuy, "InstantBuy"},
        {ResourceItemType::Lootbox, "Lootbox"},
        {ResourceItemType::Daily, "Daily"},
        {ResourceItemType::Loot, "Loot"},
        {ResourceItemType::IAP, "IAP"},
        {ResourceItemType::Upgrades, "Upgrades"},
        {ResourceItemType::EventLoot, "EventLoot"},
        {ResourceItemType::Ads, "Ads"},
    };
};

} // namespace vyr
