/*
 * Writes the time left, or "Ended" at zero and below, to the timer label, and switches the whole
 * object on or off; without a label an update does nothing.
 */
#include "services/UI_Timer.h"

#include "engine/GameObject.h"
#include "lib/SetTextCore.h"
#include "services/TimeFormatter.h"

namespace vyr {

void UI_Timer::HandleUpdate(TimeSpan timeLeft) {
    if (!txtTimer) {
        return;
    }
    if (timeLeft > TimeSpan::zero()) {
        txtTimer->SetText(TimeFormatter::Format(timeLeft, false));
    } else {
        txtTimer->SetText(std::string("Ended"));
    }
}

void UI_Timer::HandleState(bool show) {
    gameObject().SetActive(show);
}

} // namespace vyr
