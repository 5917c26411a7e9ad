#pragma once

namespace engine {
class RectTransform;
}

namespace vyr {

class RectTransformExtensions {
public:
    // The x of the minimum anchor, the maximum anchor and the pivot; their y stay.
    static void SetAnchorX(engine::RectTransform& rectangle, float min, float max, float pivot);
    // The y of the same; their x stay.
    static void SetAnchorY(engine::RectTransform& rectangle, float min, float max, float pivot);
};

} // namespace vyr
