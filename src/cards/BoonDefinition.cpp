#include "cards/BoonDefinition.h"

namespace vyr {

float BoonDefinition::CalcBoonValue(std::uint32_t level) const {
    // levels - 1 is unsigned, as the designers' tables are written for it.
    const float step = (static_cast<float>(level) - 1.0f) / static_cast<float>(levels - 1u);
    return value.Lerp(step);
}

} // namespace vyr
