#pragma once

#include <cstdint>

namespace vyr {

// Why a creep left the field.
enum class EnemyDeathReason : std::int32_t {
    // Removed together with all others.
    Other = 0,
    // Its life reached zero.
    Killed = 1,
    // It walked to the end of its path.
    ReachedEnd = 2,
};

} // namespace vyr
