#pragma once

#include <cstdint>

namespace vyr {

// What a spot is, as the drag input and the tutorial ask.
enum class TowerSpotType : std::int32_t {
    Trash = 0,
    Stash = 1,
    StashPremium = 2,
    Tower = 3,
    TowerPremium = 4,
};

} // namespace vyr
