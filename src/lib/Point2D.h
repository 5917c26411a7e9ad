#pragma once

#include "lib/Directional.h"

#include <cstdint>
#include <string>

namespace vyr {

// An integer grid point.
class Point2D {
public:
    Point2D() = default;
    Point2D(std::int32_t atX, std::int32_t atY) : x(atX), y(atY) {}

    // "x y"
    std::string ToString() const;
    // Grid (Manhattan) distance.
    static float Distance(const Point2D& wp0, const Point2D& wp1);

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }

    std::int32_t x = 0;
    std::int32_t y = 0;
};

class Point2DDirection {
public:
    // A copy moved one step in dir (unmoved for any other value).
    static Point2D ShiftPoint(const Point2D& point, Direction dir);
};

} // namespace vyr
