/*
 * Measures the screen on each enable and raises the event above the trigger; zero width counts as
 * 0.
 */
#include "lib/IPhoneXFix.h"

#include "engine/Screen.h"

namespace vyr {

void IPhoneXFix::OnEnable() {
    const int width = engine::Screen::width();
    AR = width != 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(width) : 0.0f;
    if (AR > triggerAR) {
        onARTrigger.Invoke(setPosition);
    }
}

} // namespace vyr
