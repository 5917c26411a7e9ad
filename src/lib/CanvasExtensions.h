#pragma once

#include "engine/Vector2.h"

namespace engine {
class Canvas;
}

namespace vyr {

class CanvasExtensions {
public:
    // The world point (x and y) of a screen point on the canvas's plane, seen through the canvas's camera
    // (none for a screen overlay).
    static engine::Vector2 ConvertScreenPoint(const engine::Canvas& canvas, engine::Vector2 screenPoint);
};

} // namespace vyr
