/*
 * Both setters fire the event with the new fraction, even when nothing changed: max 60 and current
 * 15 give 0.25.
 */
#include "lib/UITimer.h"

#include "engine/Mathf.h"

namespace vyr {

void UITimer::SetMax(float value) {
    max = value;
    onLerpChange.Invoke(LerpValue());
}

void UITimer::SetCurrent(float value) {
    current = value;
    onLerpChange.Invoke(LerpValue());
}

float UITimer::LerpValue() const {
    return engine::Mathf::InverseLerp(0.0f, max, current);
}

} // namespace vyr
