#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class RectTransform;

// A scroll view over `content`. Positions are normalized: 1 at the top (or left), 0 at the bottom.
// While the component is disabled the player cannot drag it; code may still set the position.
class ScrollRect : public MonoBehaviour {
public:
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    DesignerEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return position_; }
    float verticalNormalizedPosition() const { return position_.y; }
    // Clamped to [0, 1]; moves the content (a child of the view) there and raises onValueChanged when the
    // position changes.
    void SetVerticalNormalizedPosition(float value);
    void SetNormalizedPosition(Vector2 value);

private:
    void ShowPosition();

    Vector2 position_{0.0f, 1.0f};
};

} // namespace engine
