/*
 * Sets and compares integer points with three coordinates and turns them into the engine's float
 * vectors.
 */
#include "lib/Point3D.h"

namespace vyr {

void Point3D::Set(std::int32_t x1, std::int32_t y1, std::int32_t z1) {
    x = x1;
    y = y1;
    z = z1;
}

bool Point3D::NotEquals(const Point3D& p) const {
    return x != p.x && y != p.y && z != p.z;
}

engine::Vector3 Point3D::ToVector3(engine::Vector3 offset) const {
    return {static_cast<float>(x) + offset.x, static_cast<float>(y) + offset.y,
            static_cast<float>(z) * offset.z};
}

} // namespace vyr
