/*
 * Puts reversed ranges in order by swapping their ends, so 5 to 2 becomes 2 to 5.
 */
#include "battle/DynamicHealth.h"

#include <utility>

namespace vyr {

bool DynamicHealth::SanityCheck(GameController*) {
    CheckMinMax(percentage);
    CheckMinMax(adjustment);
    return true;
}

void DynamicHealth::CheckMinMax(MinMaxFloat& checkSwap) {
    if (checkSwap.min > checkSwap.max) {
        std::swap(checkSwap.min, checkSwap.max);
    }
}

} // namespace vyr
