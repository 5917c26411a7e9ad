#pragma once

#include "engine/Ray.h"
#include "engine/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half its size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    // Grows the box to take in the point (or the other box).
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Borders count as inside.
    bool Contains(Vector3 point) const;
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const;
    // Whether the ray meets the box, and how far along it the box begins (0 from inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
};

} // namespace engine
