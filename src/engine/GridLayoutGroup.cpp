/*
 * Arranges the active children of a rect transform in rows of equal cells, filled from the top,
 * with each row centred on its own. A layout pass first compares its inputs with those of the last
 * pass and stops if nothing changed. Otherwise it derives the row length from the width, places
 * each child, and can then fit its own height to the rows.
 */
#include "engine/GridLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SameBits.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Setting an unchanged value would still walk the child's own children.
void Place(RectTransform& child, Vector2 anchor, Vector2 position, Vector2 size) {
    // Both anchors meet in one point, so the size delta passed below is the child's full size.
    if (child.anchorMin() != anchor || child.anchorMax() != anchor) {
        child.SetAnchorMin(anchor);
        child.SetAnchorMax(anchor);
    }
    if (child.sizeDelta() != size) {
        child.SetSizeDelta(size);
    }
    if (child.anchoredPosition() != position) {
        child.SetAnchoredPosition(position);
    }
}

} // namespace

bool GridLayoutGroup::SameStart(const Start& other) const {
    return start_.version == other.version && SameBits(start_.cellSize, other.cellSize) &&
           SameBits(start_.spacing, other.spacing) && SameBits(start_.padding, other.padding) &&
           start_.fitHeight == other.fitHeight;
}

void GridLayoutGroup::SetLayout() {
    RectTransform* own = RectTransform::Of(gameObject());
    if (own == nullptr) {
        return;
    }
    const Start now{own->childLayoutVersion(), cellSize, spacing, padding, fitHeight};
    // Until the first pass has run, start_ holds no real inputs, so laidOut_ is tested first.
    if (laidOut_ && SameStart(now)) {
        return;
    }
    laidOut_ = true;
    start_ = now;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < own->childCount(); ++i) {
        RectTransform* child = RectTransform::Of(own->GetChild(i)->gameObject());
        // The child's own flag counts, not its parents', so a grid under an inactive object still
        // lays out its cells.
        if (child != nullptr && child->gameObject().activeSelf()) {
            cells.push_back(child);
        }
    }
    const float width = own->rect().width;
    // The last cell needs no gap after it, hence the extra spacing: width 320, cells of 100 and
    // gaps of 10 give 330 / 110 = 3. A grid too narrow for one cell still gets one per row.
    const int perRow = std::max(1, static_cast<int>((width + spacing.x) / (cellSize.x + spacing.x)));
    // Rounds up: 7 cells at 3 per row make 9 / 3 = 3 rows, and no cells make none.
    const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = static_cast<int>(i) / perRow;
        const int column = static_cast<int>(i) % perRow;
        // The last row may be short: of 7 cells, row 2 holds 7 - 6 = 1, so it is centred by its
        // own width.
        const int inRow = std::min(perRow, static_cast<int>(cells.size()) - row * perRow);
        const float rowWidth =
            static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
        const Vector2 pivot = cells[i]->pivot();
        const float x =
            -rowWidth / 2.0f + static_cast<float>(column) * (cellSize.x + spacing.x) + pivot.x * cellSize.x;
        // Measured down from the top edge to the child's pivot: padding 5, height 50, gap 10 and
        // pivot 0.5 put row 1 at -5 - 60 - 25 = -90.
        const float y =
            -padding - static_cast<float>(row) * (cellSize.y + spacing.y) - (1.0f - pivot.y) * cellSize.y;
        Place(*cells[i], {0.5f, 1.0f}, {x, y}, cellSize);
    }
    if (fitHeight) {
        // Each row with the gap after it, so grids stacked one under another keep one row pitch.
        const float height = padding * 2.0f + static_cast<float>(rows) * (cellSize.y + spacing.y);
        if (own->rect().height != height) {
            own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
        }
    }
}

} // namespace engine
