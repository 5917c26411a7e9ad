/*
 * Formats, measures and shifts integer grid points, with y growing upwards.
 */
#include "lib/Point2D.h"

#include <cstdlib>

namespace vyr {

std::string Point2D::ToString() const {
    return std::to_string(x) + " " + std::to_string(y);
}

float Point2D::Distance(const Point2D& wp0, const Point2D& wp1) {
    // Widening before the subtraction prevents overflow for coordinates far apart, such as
    // -2000000000 and 2000000000. From (1, 2) to (4, -2) the sum is 3 + 4 = 7.
    const std::int64_t dx = std::llabs(static_cast<long long>(wp0.x) - wp1.x);
    const std::int64_t dy = std::llabs(static_cast<long long>(wp0.y) - wp1.y);
    return static_cast<float>(dx + dy);
}

Point2D Point2DDirection::ShiftPoint(const Point2D& point, Direction dir) {
    Point2D moved = point;
    switch (dir) {
    case Direction::Left:
        --moved.x;
        break;
    case Direction::Up:
        ++moved.y;
        break;
    case Direction::Right:
        ++moved.x;
        break;
    case Direction::Down:
        --moved.y;
        break;
    default:
        break;
    }
    return moved;
}

} // namespace vyr
