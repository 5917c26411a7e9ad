/*
 * Measures the aspect and, each time the trigger applies, hands listeners the prepared position.
 */
#include "app/ScreenFix.h"

#include "game/ScreenAspect.h"

namespace vyr {

void ScreenFix::Check() {
    AR = ScreenAspect::Measure();
    isInUse = ScreenAspect::Applies(AR, triggerAR);
    if (isInUse) {
        onARTrigger.Invoke(setPosition);
    }
}

} // namespace vyr
