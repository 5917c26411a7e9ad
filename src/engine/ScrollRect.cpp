#include "engine/ScrollRect.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace engine {

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(position_.x, value));
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    const Vector2 clamped(std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f));
    const bool changed = clamped != position_;
    position_ = clamped;
    // Shown again even when unchanged: the content may have grown since.
    ShowPosition();
    if (changed) {
        onValueChanged.Invoke(position_);
    }
}

void ScrollRect::ShowPosition() {
    const RectTransform* view = RectTransform::Of(gameObject());
    if (!content || view == nullptr || content->parent() != view) {
        return;
    }
    const Rect shown = view->rect();
    const Rect whole = content->rect();
    Vector3 at = content->localPosition();
    // What the view cannot hold (negative when the content is smaller) is scrolled by the position: at 1 the
    // content's top meets the view's top, at 0 its bottom meets the view's bottom (left and right alike).
    if (vertical) {
        at.y = shown.y - position_.y * (whole.height - shown.height) - whole.y;
    }
    if (horizontal) {
        at.x = shown.x - position_.x * (whole.width - shown.width) - whole.x;
    }
    content->SetLocalPosition(at);
}

} // namespace engine
