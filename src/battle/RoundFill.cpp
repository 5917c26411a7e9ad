/*
 * Moves a fill value towards its target by linear interpolation over engine time and writes it to
 * the image on every update.
 */
#include "battle/RoundFill.h"

#include "engine/Image.h"
#include "engine/Mathf.h"
#include "engine/Time.h"

#include <algorithm>

namespace vyr {

void RoundFill::SetProgress(float progress, bool shouldAnimate) {
    if (!shouldAnimate) {
        currentProgress = progress;
        isAnimating = false;
        return;
    }
    // Starting from the value shown now lets a call during a running animation carry on without a
    // jump.
    startFill = currentProgress;
    endFill = progress;
    startTime = static_cast<float>(engine::Time::time());
    isAnimating = true;
}

void RoundFill::Update() {
    if (isAnimating) {
        // fillSpeed is a rate, not a duration: at 2, t reaches 1 after half a second.
        const float t = (static_cast<float>(engine::Time::time()) - startTime) * fillSpeed;
        currentProgress = engine::Mathf::Lerp(startFill, endFill, std::clamp(t, 0.0f, 1.0f));
        isAnimating = t < 1.0f;
    }
    if (fillImage) {
        fillImage->SetFillAmount(currentProgress);
    }
}

} // namespace vyr
