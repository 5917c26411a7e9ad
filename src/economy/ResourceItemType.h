#pragma once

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

} // namespace vyr
