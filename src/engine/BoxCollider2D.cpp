/*
 * Answers overlap and ray queries for an axis-aligned rectangle in world space. Each query derives
 * centre and half size anew from the collider, so nothing cached can go stale. Overlaps picks its
 * test by the other collider's kind.
 */
#include "engine/BoxCollider2D.h"

#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Vector2 BoxCollider2D::worldHalfSize() const {
    return Vector2::Scale(size, AxisScale()) * 0.5f;
}

Bounds BoxCollider2D::bounds() const {
    const Vector2 half = worldHalfSize();
    return Bounds(Vector3(worldCenter()), Vector3(2.0f * half.x, 2.0f * half.y, 0.0f));
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const Vector2 d = point - worldCenter();
    const Vector2 half = worldHalfSize();
    return std::fabs(d.x) <= half.x && std::fabs(d.y) <= half.y;
}

// Clamping the circle's centre to the box gives the nearest box point; comparing squares avoids a
// root. std::clamp needs half sizes that aren't negative.
bool BoxCollider2D::OverlapCircle(Vector2 center, float radius) const {
    const Vector2 c = worldCenter();
    const Vector2 half = worldHalfSize();
    const Vector2 nearest{std::clamp(center.x, c.x - half.x, c.x + half.x),
                          std::clamp(center.y, c.y - half.y, c.y + half.y)};
    return (center - nearest).sqrMagnitude() <= radius * radius;
}

bool BoxCollider2D::Overlaps(const Collider2D& other) const {
    // The kind mark stands in for a dynamic_cast, so a class must carry it only if the static_cast
    // holds.
    if (other.Is(ComponentKind::CircleCollider2D)) {
        const auto* circle = static_cast<const CircleCollider2D*>(&other);
        return OverlapCircle(circle->worldCenter(), circle->worldRadius());
    }
    if (other.Is(ComponentKind::BoxCollider2D)) {
        const auto* box = static_cast<const BoxCollider2D*>(&other);
        const Vector2 d = box->worldCenter() - worldCenter();
        // Half widths 1 and 0.5 meet while the centres are at most 1.5 apart on x, and likewise on
        // y.
        const Vector2 reach = worldHalfSize() + box->worldHalfSize();
        return std::fabs(d.x) <= reach.x && std::fabs(d.y) <= reach.y;
    }
    // Other shapes count as not overlapping; a new collider kind needs its own branch here.
    return false;
}

// Distance counts in lengths of direction, so maxDistance is a world length only for a unit
// direction. On a miss, distance and normal stay untouched.
bool BoxCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                            Vector2& normal) const {
    if (OverlapPoint(origin)) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    const Vector2 c = worldCenter();
    const Vector2 half = worldHalfSize();
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    Vector2 enterNormal;
    const float origins[2] = {origin.x, origin.y};
    const float directions[2] = {direction.x, direction.y};
    const float lows[2] = {c.x - half.x, c.y - half.y};
    const float highs[2] = {c.x + half.x, c.y + half.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(directions[axis]) < 1e-12f) {
            if (origins[axis] < lows[axis] || origins[axis] > highs[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (lows[axis] - origins[axis]) / directions[axis];
        float t2 = (highs[axis] - origins[axis]) / directions[axis];
        // Moving towards positive values enters by the low face, whose normal points to -1; a swap
        // means the high face.
        float side = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            side = 1.0f;
        }
        // The latest entry decides the face hit; on an exact corner tie the x face stays.
        if (t1 > enter) {
            enter = t1;
            enterNormal = axis == 0 ? Vector2(side, 0.0f) : Vector2(0.0f, side);
        }
        leave = std::min(leave, t2);
        if (enter > leave) {
            return false;
        }
    }
    if (enter > maxDistance) {
        return false;
    }
    distance = enter;
    normal = enterNormal;
    return true;
}

} // namespace engine
