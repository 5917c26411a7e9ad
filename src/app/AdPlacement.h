#pragma once

#include <cstdint>

namespace vyr {

// What a rewarded video is shown for; the rewarded-advertisement code adds the placements.
enum class AdPlacement : std::int32_t {
    INVALID = -1,
    // The rewarded extra cards of the lootbox opening screen.
    ExtraCard = 4,
    // A gift lootbox from the shop.
    FreeLootbox = 5,
};

} // namespace vyr
