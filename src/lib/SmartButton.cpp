/*
 * Puts a SmartCore in front of the engine's button: a click must pass the lock first, and a state
 * change reaches the core's events before the button's own transition.
 */
#include "lib/SmartButton.h"

namespace vyr {

void SmartButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (!core.IsBlockingInteraction(IsInteractable())) {
        engine::Button::OnPointerClick(eventData);
    }
}

void SmartButton::DoStateTransition(SelectionState state, bool instant) {
    core.DoStateTransition(static_cast<int>(state), instant);
    core.HandleTint(transition, colors, static_cast<int>(state));
    engine::Button::DoStateTransition(state, instant);
}

} // namespace vyr
