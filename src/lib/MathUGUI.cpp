/*
 * Compares UI rectangles by the axis-aligned world boxes that GetBounds builds from two opposite
 * corners. Corners at (2, 3) and (6, 5) give a box from (0, 0) to (6, 5).
 */
#include "lib/MathUGUI.h"

#include "engine/RectTransform.h"

namespace vyr {

std::array<engine::Vector3, 4> MathUGUI::corners{};

engine::Bounds MathUGUI::GetBounds(const engine::RectTransform& rectangle) {
    engine::Bounds bounds(engine::Vector3::zero(), engine::Vector3::zero());
    rectangle.GetWorldCorners(corners);
    bounds.Encapsulate(corners[0]);
    bounds.Encapsulate(corners[2]);
    return bounds;
}

bool MathUGUI::IsFullyVisibleIN(const engine::RectTransform& rectangle,
                                const engine::RectTransform& viewport) {
    const engine::Bounds inner = GetBounds(rectangle);
    const engine::Bounds outer = GetBounds(viewport);
    // Two extreme corners suffice for axis-aligned boxes. Depth counts too: a rectangle at z 5
    // fails against a viewport at z 0.
    return outer.Contains(inner.min()) && outer.Contains(inner.max());
}

bool MathUGUI::IsPartiallyVisibleIN(const engine::RectTransform& rectangle,
                                    const engine::RectTransform& viewport) {
    return GetBounds(rectangle).Intersects(GetBounds(viewport));
}

} // namespace vyr
