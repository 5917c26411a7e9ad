#pragma once

#include <cstdint>

namespace vyr {

// Who asks for the roulette level to be applied (stored values).
enum class RouletteUpgradeSource : std::int32_t { Normal = 0, Event = 1 };

} // namespace vyr
