#pragma once

#include <cstdint>

namespace vyr {

// What a rewarded video is shown for; the rewarded-advertisement code adds the placements.
enum class AdPlacement : std::int32_t {
    INVALID = -1,
    RetryBoss = 6,
};

} // namespace vyr
