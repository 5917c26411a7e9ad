/*
 * Raises the drag threshold on dense screens: at 320 dpi a base of 5 becomes 10, while below 160
 * dpi the base stands.
 */
#include "lib/DPIDragThreshold.h"

#include "engine/Screen.h"

#include <algorithm>

namespace vyr {

void DPIDragThreshold::UpdateNow() {
    dpiScalar = engine::Screen::dpi() / 160.0f;
    const int scaled = static_cast<int>(dpiScalar * static_cast<float>(baseDragThreshold));
    if (engine::EventSystem* events = eventSystem.get()) {
        events->SetPixelDragThreshold(std::max(baseDragThreshold, scaled));
    }
}

} // namespace vyr
