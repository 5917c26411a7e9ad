#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

#include <array>

namespace engine {

class GameObject;

// Clips the graphics below it to its rectangle (axis-aligned, in the canvas's world space): nothing is
// drawn outside it and no pointer hits a graphic there. It stands on an object with a rect transform.
class RectMask2D : public Behaviour {
public:
    RectMask2D() { MarkKind(ComponentKind::RectMask2D); }
    // Whether every enabled mask on the object and above it holds the world point.
    static bool Contains(const GameObject& object, Vector3 worldPoint);
    // The world corners (bottom-left, top-right) of the intersection of every enabled mask on the object and
    // above it; false when there is no mask.
    static bool ClipCorners(const GameObject& object, Vector3& min, Vector3& max);
};

namespace detail {
template <>
inline constexpr std::uint16_t
    componentKindOf<RectMask2D> = static_cast<std::uint16_t>(ComponentKind::RectMask2D);
} // namespace detail

} // namespace engine
