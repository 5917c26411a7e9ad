#pragma once

#include "engine/Vector3.h"

namespace vyr {

// Range tests on squared lengths (no square root).
class Distance {
public:
    static bool IsInRange(engine::Vector3 a, engine::Vector3 b, float range) {
        return (b - a).sqrMagnitude() <= range * range;
    }
    static bool IsInSqrRange(engine::Vector3 a, engine::Vector3 b, float sqrRange) {
        return (b - a).sqrMagnitude() <= sqrRange;
    }
};

} // namespace vyr
