/*
 * Implements the box operations on corners, while the box itself stores centre and half size.
 * Growing the box goes through SetMinMax, which turns corners back into the stored form. The tests
 * only read the box.
 */
#include "engine/Bounds.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

} // namespace

// Corners 2 and 6 on an axis give extent 2 and centre 4. The corners aren't sorted, so a min above
// max gives a negative extent.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// The current corners always take part, so a box meant to wrap a set of points should start at one
// of them.
void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Min(min(), point), Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = min();
    const Vector3 high = max();
    const Vector3 otherLow = other.min();
    const Vector3 otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

// Narrows the stretch of ray that lies between both faces on each axis; distance counts in lengths
// of ray.direction. It is set to 0 on a miss.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    float nearest = 0.0f;
    float farthest = std::numeric_limits<float>::infinity();
    const Vector3 low = min();
    const Vector3 high = max();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lows[3] = {low.x, low.y, low.z};
    const float highs[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by its zero direction
        // must be avoided.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < lows[axis] || origin[axis] > highs[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float enter = (lows[axis] - origin[axis]) / direction[axis];
        float leave = (highs[axis] - origin[axis]) / direction[axis];
        if (enter > leave) {
            std::swap(enter, leave);
        }
        // From -5 along +1, a box from -1 to 1 gives 4 and 6. A box behind gives a negative leave,
        // below the starting 0, and so a miss.
        nearest = std::max(nearest, enter);
        farthest = std::min(farthest, leave);
        if (nearest > farthest) {
            distance = 0.0f;
            return false;
        }
    }
    distance = nearest;
    return true;
}

} // namespace engine
