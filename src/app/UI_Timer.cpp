/*
 * Writes the remaining seconds into a label as formatted time, or "Ended" from zero downwards, and
 * switches the timer's whole object on or off.
 */
#include "app/UI_Timer.h"

#include "engine/GameObject.h"
#include "lib/SetTextCore.h"
#include "services/TimeFormatter.h"

namespace vyr {

void UI_Timer::HandleUpdate(double secondsLeft) {
    if (!txtTimer) {
        return;
    }
    if (secondsLeft > 0.0) {
        txtTimer->SetText(TimeFormatter::Format(secondsLeft, false));
    } else {
        txtTimer->SetText(std::string("Ended"));
    }
}

void UI_Timer::HandleState(bool show) {
    gameObject().SetActive(show);
}

} // namespace vyr
