/*
 * Walks from an object up through its parents and intersects the world rectangles of the enabled
 * masks it meets; Contains tests a point against the result.
 */
#include "engine/RectMask2D.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace engine {

bool RectMask2D::ClipCorners(const GameObject& object, Vector3& min, Vector3& max) {
    bool clipped = false;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const RectMask2D* mask = t->gameObject().GetComponent<RectMask2D>();
        const RectTransform* rect = RectTransform::Of(t->gameObject());
        if (mask == nullptr || !mask->isActiveAndEnabled() || rect == nullptr) {
            continue;
        }
        std::array<Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are opposite; sorting them on each axis copes with negative sizes and
        // mirrored scales.
        const Vector3 low{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y), 0.0f};
        const Vector3 high{std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y), 0.0f};
        if (!clipped) {
            min = low;
            max = high;
            clipped = true;
        } else {
            // Spans 0 to 10 and 6 to 20 leave 6 to 10. Disjoint masks leave min above max, so
            // Contains then refuses all points.
            min = {std::max(min.x, low.x), std::max(min.y, low.y), 0.0f};
            max = {std::min(max.x, high.x), std::min(max.y, high.y), 0.0f};
        }
    }
    return clipped;
}

bool RectMask2D::Contains(const GameObject& object, Vector3 worldPoint) {
    Vector3 min;
    Vector3 max;
    if (!ClipCorners(object, min, max)) {
        return true;
    }
    return worldPoint.x >= min.x && worldPoint.x <= max.x && worldPoint.y >= min.y && worldPoint.y <= max.y;
}

} // namespace engine
