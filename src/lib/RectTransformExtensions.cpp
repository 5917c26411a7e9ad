/*
 * Sets anchors and pivot along one axis. The setters take both coordinates at once, so the other
 * one is read back and written unchanged; calling SetAnchorX and SetAnchorY in either order
 * therefore sets both axes.
 */
#include "lib/RectTransformExtensions.h"

#include "engine/RectTransform.h"

namespace vyr {

void RectTransformExtensions::SetAnchorX(engine::RectTransform& rectangle, float min, float max,
                                         float pivot) {
    rectangle.SetAnchorMin({min, rectangle.anchorMin().y});
    rectangle.SetAnchorMax({max, rectangle.anchorMax().y});
    rectangle.SetPivot({pivot, rectangle.pivot().y});
}

void RectTransformExtensions::SetAnchorY(engine::RectTransform& rectangle, float min, float max,
                                         float pivot) {
    rectangle.SetAnchorMin({rectangle.anchorMin().x, min});
    rectangle.SetAnchorMax({rectangle.anchorMax().x, max});
    rectangle.SetPivot({rectangle.pivot().x, pivot});
}

} // namespace vyr
