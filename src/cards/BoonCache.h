#pragma once

#include "cards/BoonType.h"

namespace vyr {

// The summed boons of the owned allies: one damage multiplier per tower family (1 is no boost).
struct BoonCache {
    // Adds a multiplier share to the family of the boon type; None changes nothing.
    void HandleBoonAddition(BoonType type, float value);

    int allyCount = 0;
    float damage_STC = 1.0f;
    float damage_Freeze = 1.0f;
    float damage_Poison = 1.0f;
    float damage_Splash = 1.0f;
};

} // namespace vyr
