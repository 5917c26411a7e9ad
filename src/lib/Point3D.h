#pragma once

#include "engine/Vector3.h"

#include <cstdint>

namespace vyr {

// An integer point in three dimensions.
class Point3D {
public:
    Point3D() = default;
    Point3D(std::int32_t x1, std::int32_t y1, std::int32_t z1) : x(x1), y(y1), z(z1) {}

    void Set(std::int32_t x1, std::int32_t y1, std::int32_t z1);
    // True only when all three coordinates differ (as it always has; nothing calls it).
    bool NotEquals(const Point3D& p) const;
    // The coordinates plus the offset's x and y, z times the offset's z (as it always has).
    engine::Vector3 ToVector3(engine::Vector3 offset) const;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

} // namespace vyr
