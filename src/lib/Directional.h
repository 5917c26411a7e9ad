/*
 * Declares grid directions and stateless helpers to turn them. The four real values run clockwise
 * from Left, so (value + 1) % 4 matches ClockWise.
 */
#pragma once

#include "engine/Vector3.h"

#include <cstdint>

namespace vyr {

enum class Direction : std::int32_t { Left = 0, Up = 1, Right = 2, Down = 3, Invalid = 4 };

// Turning and reversing grid directions.
class Directional {
public:
    static Direction GetOpposite(Direction dir);
    static Direction ClockWise(Direction walking);
    static Direction CounterClockWise(Direction walking);
    static Direction ClockWise(Direction walking, bool counter);
    static engine::Vector3 ToVector(Direction from);
};

} // namespace vyr
