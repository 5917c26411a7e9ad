/*
 * Stacks the active rect children from the top down in sibling order, then fits its own height to
 * the total if asked.
 */
#include "engine/VerticalLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::SetLayoutVertical() {
    auto* own = dynamic_cast<RectTransform*>(&transform());
    if (own == nullptr) {
        return;
    }
    float top = 0.0f;
    bool first = true;
    for (int i = 0; i < own->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(own->GetChild(i));
        if (child == nullptr || !child->gameObject().activeSelf()) {
            continue;
        }
        // Spacing goes between children, so the first one adds none.
        top += first ? 0.0f : spacing;
        first = false;
        const Vector2 size = child->rect().size();
        const Vector2 pivot = child->pivot();
        const Vector2 anchor{0.5f, 1.0f};
        // Converts the top edge into a pivot position: with top 10, height 40 and pivot y 0.5, y
        // is -10 - 20 = -30.
        const Vector2 position{(pivot.x - 0.5f) * size.x, -top - (1.0f - pivot.y) * size.y};
        if (child->anchorMin() != anchor || child->anchorMax() != anchor) {
            child->SetAnchorMin(anchor);
            child->SetAnchorMax(anchor);
        }
        // Writing only on a difference avoids needless layout changes.
        if (child->anchoredPosition() != position) {
            child->SetAnchoredPosition(position);
        }
        top += size.y;
    }
    if (fitHeight && own->rect().height != top) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, top);
    }
}

} // namespace engine
