/*
 * Declares the rectangular 2D collider and ties its class to its kind mark, which lets code
 * recognise it without RTTI.
 */
#pragma once

#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    // Overlaps relies on this mark before it casts.
    BoxCollider2D() { MarkKind(ComponentKind::BoxCollider2D); }
    Vector2 size{1.0f, 1.0f};

    Vector2 worldHalfSize() const;
    Bounds bounds() const override;
    bool OverlapPoint(Vector2 point) const override;
    bool OverlapCircle(Vector2 center, float radius) const override;
    bool Overlaps(const Collider2D& other) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal) const override;
};

namespace detail {
// Must name the same kind as the constructor marks.
template <>
inline constexpr std::uint16_t
    componentKindOf<BoxCollider2D> = static_cast<std::uint16_t>(ComponentKind::BoxCollider2D);
} // namespace detail

} // namespace engine
