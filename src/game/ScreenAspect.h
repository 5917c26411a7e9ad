#pragma once

#include "engine/Screen.h"

#include <cmath>

namespace vyr {

// The shared aspect test of the layout fixers: height / width within 0.1 of the trigger.
struct ScreenAspect {
    static float Measure() {
        return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    }
    static bool Applies(float aspect, float trigger) { return std::fabs(aspect - trigger) <= 0.1f; }
};

} // namespace vyr
