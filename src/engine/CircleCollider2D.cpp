/*
 * The queries read the centre and scale that the base class keeps for the current transform, and
 * compare squared distances where no length is needed. Pairs of colliders are told apart by kind:
 * a box runs the test itself, given this circle's world values.
 */
#include "engine/CircleCollider2D.h"

#include "engine/BoxCollider2D.h"

#include <cmath>

namespace engine {

Bounds CircleCollider2D::bounds() const {
    const float r = worldRadius();
    return Bounds(Vector3(worldCenter()), Vector3(2.0f * r, 2.0f * r, 0.0f));
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    const Placement& placed = Placed();
    const float r = radius * ScaleFactorOf(placed);
    return (point - placed.centre).sqrMagnitude() <= r * r;
}

bool CircleCollider2D::OverlapCircle(Vector2 center, float otherRadius) const {
    return TouchesCircle(center, otherRadius);
}

bool CircleCollider2D::Overlaps(const Collider2D& other) const {
    if (other.Is(ComponentKind::BoxCollider2D)) {
        const auto* box = static_cast<const BoxCollider2D*>(&other);
        return box->OverlapCircle(worldCenter(), worldRadius());
    }
    if (other.Is(ComponentKind::CircleCollider2D)) {
        const auto* circle = static_cast<const CircleCollider2D*>(&other);
        return OverlapCircle(circle->worldCenter(), circle->worldRadius());
    }
    // A collider of another kind counts as not overlapping.
    return false;
}

// Takes the smaller root of a quadratic whose leading term is taken as 1, so `direction` must have
// unit length. From (-3, 0) towards (1, 0) with radius 1 at the world origin: c = 8, b = -3,
// discriminant 1, so the hit is at 2 with normal (-1, 0).
bool CircleCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                               Vector2& normal) const {
    const Vector2 toOrigin = origin - worldCenter();
    const float r = worldRadius();
    const float c = toOrigin.sqrMagnitude() - r * r;
    if (c <= 0.0f) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    const float b = Vector2::Dot(toOrigin, direction);
    const float discriminant = b * b - c;
    // The origin is outside here: b > 0 means the circle lies behind, a negative discriminant that
    // the line misses it.
    if (b > 0.0f || discriminant < 0.0f) {
        return false;
    }
    const float at = -b - std::sqrt(discriminant);
    if (at > maxDistance) {
        return false;
    }
    distance = at;
    normal = (origin + direction * at - worldCenter()).normalized();
    return true;
}

} // namespace engine
