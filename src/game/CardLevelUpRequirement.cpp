/*
 * Defines the shared level-up row whose duplicate count is the largest 32-bit unsigned value.
 */
#include "game/CardLevelUpRequirement.h"

#include <limits>

namespace vyr {

const CardLevelUpRequirement CardLevelUpRequirement::ERROR{0, std::numeric_limits<std::uint32_t>::max(),
                                                           BigValue(999999999999.0)};

} // namespace vyr
