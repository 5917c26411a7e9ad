/*
 * Finds the allAR entry whose ratio lies nearest to the screen's, by absolute difference.
 */
#include "lib/ScreenInfo.h"

#include "engine/Screen.h"

#include <cmath>
#include <limits>

namespace vyr {

ScreenInfo::AspectRatioType ScreenInfo::AspectRatio() {
    return AspectRatioOf(engine::Screen::width(), engine::Screen::height());
}

ScreenInfo::AspectRatioType ScreenInfo::AspectRatioOf(int width, int height) {
    if (height == 0) {
        // No usable ratio without a height: nothing for an empty screen, the narrowest shape otherwise.
        return width == 0 ? AspectRatioType::None : allAR.back().type;
    }
    // Cast before dividing: 1920 by 1080 must give about 1.78, not the integer 1.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    float best = std::numeric_limits<float>::infinity();
    AspectRatioType result = AspectRatioType::None;
    for (const AspectRatioDefinition& definition : allAR) {
        const float distance = Offset(ratio, definition.AR);
        // Starting from infinity, the first entry is always taken; on a tie the later entry wins.
        if (distance <= best) {
            result = definition.type;
            best = distance;
        }
    }
    return result;
}

float ScreenInfo::Offset(float a, float b) {
    return std::fabs(a - b);
}

} // namespace vyr
