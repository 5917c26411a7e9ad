#pragma once

#include <cstdint>

namespace vyr {

// The kinds of gem gains and spends that analytics tells apart.
enum class ResourceItemType : std::int32_t {
    Loot = 0,
};

} // namespace vyr
