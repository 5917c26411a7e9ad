/*
 * Stretches a popup to a set height when the measured screen aspect passes its trigger, and
 * records whether it did. Awake runs the check once; Update repeats it each frame only in
 * screenshot mode.
 */
#include "app/PopUpSizeFix.h"

#include "engine/RectTransform.h"
#include "game/ScreenAspect.h"

namespace vyr {

void PopUpSizeFix::Check(bool atCreation) {
    AR = ScreenAspect::Measure();
    if (!ScreenAspect::Applies(AR, triggerAR)) {
        isInUse = false;
        return;
    }
    if (rectTransform) {
        rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, setHeight});
        // The vertical offset is cleared only on the check from Awake, so repeated checks from
        // Update leave the popup's position alone.
        if (atCreation) {
            engine::Vector3 anchored = rectTransform->anchoredPosition3D();
            anchored.y = 0.0f;
            rectTransform->SetAnchoredPosition3D(anchored);
        }
    }
    isInUse = true;
}

void PopUpSizeFix::Update() {
    if (enableScreenShotMode) {
        Check(false);
    }
}

} // namespace vyr
