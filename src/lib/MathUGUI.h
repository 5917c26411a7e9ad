#pragma once

#include "engine/Bounds.h"
#include "engine/Vector3.h"

#include <array>

namespace engine {
class RectTransform;
}

namespace vyr {

// Visibility tests of UI rectangles through world-space boxes. The boxes always take in the world origin
// as well as the rectangle (they start from an empty box there).
class MathUGUI {
public:
    static engine::Bounds GetBounds(const engine::RectTransform& rectangle);
    static bool IsFullyVisibleIN(const engine::RectTransform& rectangle,
                                 const engine::RectTransform& viewport);
    static bool IsPartiallyVisibleIN(const engine::RectTransform& rectangle,
                                     const engine::RectTransform& viewport);

private:
    // Shared by every call (main thread only).
    static std::array<engine::Vector3, 4> corners;
};

} // namespace vyr
