#include "engine/ScrollRect.h"

#include <algorithm>

namespace engine {

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(position_.x, value));
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    const Vector2 clamped(std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f));
    if (clamped == position_) {
        return;
    }
    position_ = clamped;
    onValueChanged.Invoke(position_);
}

} // namespace engine
