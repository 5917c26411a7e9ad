/*
 * A circle collider that stays a circle under uneven scaling, since its radius follows the larger
 * absolute scale of x and y: 0.5 at scale (2, -3) becomes 1.5.
 */
#pragma once

#include "engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    // `Overlaps` tests this mark before it casts a collider to a circle.
    CircleCollider2D() { MarkKind(ComponentKind::CircleCollider2D); }
    float radius = 0.5f;

    float worldRadius() const { return radius * ScaleFactor(); }
    Bounds bounds() const override;
    bool OverlapPoint(Vector2 point) const override;
    bool OverlapCircle(Vector2 center, float radius) const override;
    // What OverlapCircle answers, inline.
    bool TouchesCircle(Vector2 center, float otherRadius) const {
        const Placement& placed = Placed();
        // `otherRadius` is already in world units, so only this circle's own radius is scaled.
        const float reach = radius * ScaleFactorOf(placed) + otherRadius;
        return (center - placed.centre).sqrMagnitude() <= reach * reach;
    }
    bool Overlaps(const Collider2D& other) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal) const override;
};

namespace detail {
// Must name the same kind that the constructor marks.
template <>
inline constexpr std::uint16_t
    componentKindOf<CircleCollider2D> = static_cast<std::uint16_t>(ComponentKind::CircleCollider2D);
} // namespace detail

} // namespace engine
