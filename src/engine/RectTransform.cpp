/*
 * Places a rectangle by anchors in its parent's rectangle and keeps the anchored positions when a
 * layout changes. The anchored position is not stored: it is the local position minus a reference
 * point in the parent's rectangle. Setters for anchors, pivot and size go through ChangeLayout,
 * which saves positions and sizes, writes the fields, marks rectangles out of date, restores the
 * positions and then tells listeners. rect() measures again on the first read after a mark. A
 * plain transform ends the walks up and down.
 */
#include "engine/RectTransform.h"

#include "engine/CallbackGuard.h"
#include "engine/GameObject.h"
#include "engine/SameBits.h"
#include "engine/UIBehaviour.h"
#include "engine/World.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// A rectangle's state before a layout change; `resized` is settled during the restore, before
// listeners can alter sizes again.
struct SavedPosition {
    RectTransform* rect;
    Vector2 anchored;
    Vector2 size;
    bool resized = false;
};

// Reused by every layout change (they nest when a restore changes nothing but positions).
std::vector<SavedPosition>& Scratch() {
    // A nested change may reallocate this, so entries are reached by index and each change cuts
    // the list back to where it began.
    static std::vector<SavedPosition> saved;
    return saved;
}

// Must run before the layout fields are written, since it reads positions and sizes under the old
// layout. Rectangles below a plain transform can be left out: their parent rectangle is empty
// whatever changes above.
void CollectAnchored(RectTransform& rect, std::vector<SavedPosition>& saved) {
    saved.push_back({&rect, rect.anchoredPosition(), rect.rect().size()});
    for (int i = 0; i < rect.childCount(); ++i) {
        Transform* child = rect.GetChild(i);
        if (child->Is(ComponentKind::RectTransform)) {
            CollectAnchored(static_cast<RectTransform&>(*child), saved);
        }
    }
}

void NotifyDimensionsChanged(RectTransform& rect) {
    // By index: a listener may add components, and layout changes must not allocate.
    const GameObject& object = rect.gameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (component.Is(ComponentKind::UIBehaviour)) {
            auto* behaviour = static_cast<UIBehaviour*>(&component);
            ContainExceptions(behaviour, [behaviour] { behaviour->OnRectTransformDimensionsChange(); });
        }
    }
}

float Along(Vector2 v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

} // namespace

GameObject& RectTransform::Create(std::string name, Transform* parent) {
    World* world = parent != nullptr ? &parent->gameObject().world() : World::Current();
    assert(world != nullptr && "UI objects are created inside a world");
    if (world == nullptr) {
        throw std::logic_error("No world exists to create a UI object in.");
    }
    return world->CreateGameObject(std::move(name), parent, std::make_unique<RectTransform>());
}

RectTransform* RectTransform::Of(GameObject& object) {
    Transform& transform = object.transform();
    return transform.Is(ComponentKind::RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

const RectTransform* RectTransform::Of(const GameObject& object) {
    const Transform& transform = object.transform();
    return transform.Is(ComponentKind::RectTransform) ? static_cast<const RectTransform*>(&transform)
                                                      : nullptr;
}

const RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* above = parent();
    return above != nullptr && above->Is(ComponentKind::RectTransform)
               ? static_cast<const RectTransform*>(above)
               : nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parentRect = ParentRectTransform();
    return parentRect != nullptr ? parentRect->rect() : Rect();
}

Rect RectTransform::MeasureRect() const {
    const Rect parent = parentRect();
    // In an 800 wide parent, anchors 0 and 1 with a size delta of -20 give width 780; a pivot of
    // 0.5 then puts the left edge at -390.
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = Rect(-Vector2::Scale(pivot_, size), size);
    // parentRect() has brought the rectangles above up to date, so no clean one ends up below a
    // dirty one.
    rectDirty_ = false;
    return rect_;
}

void RectTransform::MarkResized() {
    Unsteady();
    MarkResizedBelow();
}

// A rectangle out of date has every one below it out of date (and not steady, which needs it measured).
void RectTransform::MarkResizedBelow() {
    rectDirty_ = true;
    steady_ = false;
    // Its rectangle is what its children's anchors measure in, and its size is laid out by its parent.
    NoteChildLayoutChange();
    if (Transform* above = parent()) {
        above->NoteChildLayoutChange();
    }
    for (int i = 0; i < childCount(); ++i) {
        Transform* child = GetChild(i);
        if (child->Is(ComponentKind::RectTransform)) {
            auto& below = static_cast<RectTransform&>(*child);
            // One already out of date has its whole subtree marked, so the walk can stop there.
            if (!below.rectDirty_) {
                below.MarkResizedBelow();
            }
        }
    }
}

// Also for one that just joined its parent, which was never steady there.
void RectTransform::Unsteady() {
    steady_ = false;
    for (const RectTransform* above = ParentRectTransform(); above != nullptr && above->steady_;
         above = above->ParentRectTransform()) {
        above->steady_ = false;
    }
}

void RectTransform::ParentChanged(Transform& transform) {
    // A plain transform needs no marking: a rectangle directly under it measures against an empty
    // one wherever it hangs.
    if (transform.Is(ComponentKind::RectTransform)) {
        static_cast<RectTransform&>(transform).MarkResized();
    }
}

// With a parent spanning -100 to 100, anchors 0 and 1 and pivot 0.25, low is -100, high is 100 and
// the reference is -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 low = parent.min() + Vector2::Scale(parent.size(), anchorMin_);
    const Vector2 high = parent.min() + Vector2::Scale(parent.size(), anchorMax_);
    return low + Vector2::Scale(high - low, pivot_);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = localPosition();
    return Vector2(local.x, local.y) - AnchorReference(parentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 local = AnchorReference(parentRect()) + value;
    SetLocalPosition({local.x, local.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 anchored = anchoredPosition();
    return {anchored.x, anchored.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    const Vector2 local = AnchorReference(parentRect()) + Vector2(value.x, value.y);
    SetLocalPosition({local.x, local.y, value.z});
}

bool RectTransform::KeepsAnchoredPositions() const {
    if (steady_) {
        return true;
    }
    // The same sums as anchoredPosition() and SetAnchoredPosition(): a position the round trip moves
    // (rounding), or a size a change would always report (not a number), needs the full change.
    const Vector2 size = rect().size();
    if (size != size) {
        return false;
    }
    const Vector3 local = localPosition();
    const Vector2 reference = AnchorReference(parentRect());
    const Vector2 anchored = Vector2(local.x, local.y) - reference;
    const Vector2 back = reference + anchored;
    // A local x of 0.1 against a reference of 1000 fails here: the difference is rounded to steps
    // of about 0.00006, so adding it back misses 0.1.
    if (!engine::SameBits(back.x, local.x) || !engine::SameBits(back.y, local.y)) {
        return false;
    }
    for (int i = 0; i < childCount(); ++i) {
        const Transform* child = GetChild(i);
        if (child->Is(ComponentKind::RectTransform) &&
            !static_cast<const RectTransform&>(*child).KeepsAnchoredPositions()) {
            return false;
        }
    }
    // Set once all rectangles below have agreed; a no is not kept and is worked out again next
    // time.
    steady_ = true;
    return true;
}

void RectTransform::ChangeLayout(const Layout& next) {
    // A root canvas is fitted to the same screen again and again: the walk below would change nothing.
    const Layout current = CurrentLayout();
    // Equal bits alone are not enough: a position that rounding would shift still takes the full
    // path.
    if (std::memcmp(&current, &next, sizeof(Layout)) == 0 && KeepsAnchoredPositions()) {
        return;
    }
    std::vector<SavedPosition>& saved = Scratch();
    const std::size_t first = saved.size();
    CollectAnchored(*this, saved);
    anchorMin_ = next.anchorMin;
    anchorMax_ = next.anchorMax;
    pivot_ = next.pivot;
    sizeDelta_ = next.sizeDelta;
    // Has to come after the new fields and before the restore, or rect() would return sizes
    // measured under the old layout.
    MarkResized();
    // Parents come before their children, so each anchor reference is measured in the new parent rectangle.
    for (std::size_t i = first; i < saved.size(); ++i) {
        saved[i].rect->SetAnchoredPosition(saved[i].anchored);
        saved[i].resized = saved[i].rect->rect().size() != saved[i].size;
    }
    // Told once every position is back; a listener may change the layout again (that nests above `end`).
    const std::size_t end = saved.size();
    // With first 0 and end 3, a listener's own change works from entry 3 up and cuts back to 3,
    // leaving these intact.
    for (std::size_t i = first; i < end; ++i) {
        if (saved[i].resized) {
            NotifyDimensionsChanged(*saved[i].rect);
        }
    }
    saved.resize(first);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Layout next = CurrentLayout();
    next.anchorMin = value;
    ChangeLayout(next);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Layout next = CurrentLayout();
    next.anchorMax = value;
    ChangeLayout(next);
}

void RectTransform::SetPivot(Vector2 value) {
    Layout next = CurrentLayout();
    next.pivot = value;
    ChangeLayout(next);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Layout next = CurrentLayout();
    next.sizeDelta = value;
    ChangeLayout(next);
}

void RectTransform::Drive(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
    // One change means one walk and one round of notices, where four setters would make four.
    ChangeLayout({anchorMin, anchorMax, pivot, sizeDelta});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and leaves the upper-right one. From anchored 0, size delta 100 and
// pivot 0.5, the offset is -50; setting -70 gives a size delta of 120 and anchored -10, so
// offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
    // Listeners run inside this call and see the new size with the anchored position still
    // unmoved.
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// The mirror case: from the same start, setting 70 gives a size delta of 120 and anchored 10, so
// offsetMin stays -50.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    for (Vector3& corner : corners) {
        corner = TransformPoint(corner);
    }
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves the size formula of MeasureRect for the size delta on one axis. With a parent 800
    // wide and anchors 0.25 and 0.75, a size of 500 needs 500 - 400 = 100; the other axis keeps
    // its value.
    Vector2 delta = sizeDelta_;
    const float parentSize = Along(parentRect().size(), axis);
    const float anchorSpan = Along(anchorMax_ - anchorMin_, axis);
    (axis == Axis::Horizontal ? delta.x : delta.y) = size - parentSize * anchorSpan;
    SetSizeDelta(delta);
}

} // namespace engine
