#pragma once

#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

#include <array>
#include <string>

namespace engine {

class GameObject;

// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.
// The anchors are fractions of the parent's rectangle; the size is the span between the anchors plus
// `sizeDelta`; the pivot (a fraction of the own rectangle) sits `anchoredPosition` away from the anchor
// reference point (the point between the anchors chosen by the pivot). The anchored position is read from
// and written to the local position, so moving the object moves its rectangle. A parent without a
// rectangle counts as an empty rectangle at its origin. Changing a rectangle keeps the anchored positions
// of everything below it, so children follow their anchors.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { MarkKind(ComponentKind::RectTransform); }

    // A new object with a rect transform, under `parent` (in the current world).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The rect transform of an object, or null when it has a plain transform.
    static RectTransform* Of(GameObject& object);
    static const RectTransform* Of(const GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    // The rectangle turns around the new pivot; the anchored position stays.
    void SetPivot(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const { return rectDirty_ ? MeasureRect() : rect_; }
    // The rectangle its anchors measure in.
    Rect parentRect() const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    // Makes the rectangle `size` long along the axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Sets everything a layout driver owns in one go (a root canvas fits itself to the screen this way).
    void Drive(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);

    // A transform got another parent: the rectangles at and below it are measured again.
    static void ParentChanged(Transform& transform);
    // Its local position was set to other bits.
    static void PositionChanged(RectTransform& rect) {
        if (rect.steady_) {
            rect.Unsteady();
        }
    }

private:
    // What a layout change sets; compared by bits, so a change to the very same values is none.
    struct Layout {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 sizeDelta;
    };

    // Rectangles are kept until the layout of this one or of the rectangles above it changes; like the
    // world placement, one out of date has every rectangle below it out of date too.
    Rect MeasureRect() const;
    void MarkResized();
    void MarkResizedBelow();
    // This one and the ones above it (up to the first that already is not) are no longer known to be
    // steady.
    void Unsteady();
    const RectTransform* ParentRectTransform() const;
    Vector2 AnchorReference(const Rect& parent) const;
    Layout CurrentLayout() const { return {anchorMin_, anchorMax_, pivot_, sizeDelta_}; }
    // Sets the layout, keeping the anchored positions of this rectangle and everything below.
    void ChangeLayout(const Layout& next);
    // Whether measuring the anchored positions of this rectangle and everything below and putting them
    // back, with the layout as it is, would leave every position and size as it is and tell nobody.
    // The answer yes is kept (`steady_`) until a position or a rectangle at or below it changes; a steady
    // rectangle has only steady ones below it, so a change marks its way up and stops at the first that
    // is not steady.
    bool KeepsAnchoredPositions() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Rect rect_;
    mutable bool rectDirty_ = true;
    mutable bool steady_ = false;
};

namespace detail {
template <>
inline constexpr std::uint16_t
    componentKindOf<RectTransform> = static_cast<std::uint16_t>(ComponentKind::RectTransform);
} // namespace detail

} // namespace engine
