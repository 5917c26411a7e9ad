/*
 * Places the row's active children one after another from the left, unless the child layout
 * version and both settings are those the last pass started from. Moving children can itself
 * change that version, so a pass that moved something may be followed by another that finds
 * everything in place.
 */
#include "engine/HorizontalLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <bit>

namespace engine {

namespace {

// Setting an unchanged value would still walk the child's own children.
void Place(RectTransform& child, Vector2 anchor, Vector2 position) {
    if (child.anchorMin() != anchor || child.anchorMax() != anchor) {
        child.SetAnchorMin(anchor);
        child.SetAnchorMax(anchor);
    }
    if (child.anchoredPosition() != position) {
        child.SetAnchoredPosition(position);
    }
}

} // namespace

bool HorizontalLayoutGroup::SameStart(const Start& other) const {
    // Compared by bits, so a NaN setting equals itself and does not force a new layout every
    // frame.
    return start_.version == other.version &&
           std::bit_cast<std::uint32_t>(start_.padding) == std::bit_cast<std::uint32_t>(other.padding) &&
           std::bit_cast<std::uint32_t>(start_.spacing) == std::bit_cast<std::uint32_t>(other.spacing);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    const Transform& row = transform();
    const Start now{row.childLayoutVersion(), padding, spacing};
    if (laidOut_ && SameStart(now)) {
        return;
    }
    laidOut_ = true;
    // Taken before any child is placed, so changes made by this pass count as new.
    start_ = now;
    float left = padding;
    for (int i = 0; i < row.childCount(); ++i) {
        auto* child = RectTransform::Of(row.GetChild(i)->gameObject());
        if (child == nullptr || !child->gameObject().activeSelf()) {
            continue;
        }
        const Vector2 size = child->rect().size();
        const Vector2 pivot = child->pivot();
        // With padding 10, a 100 by 40 child with a centred pivot goes to (60, 0); with spacing 5
        // the next one starts at 115.
        Place(*child, {0.0f, 0.5f}, {left + pivot.x * size.x, (pivot.y - 0.5f) * size.y});
        left += size.x + spacing;
    }
}

} // namespace engine
