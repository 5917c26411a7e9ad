/*
 * Puts a SmartCore in front of the engine's toggle, so a click that the lock swallows never
 * reaches the toggle's own click handling.
 */
#include "lib/SmartToggle.h"

namespace vyr {

void SmartToggle::OnPointerClick(engine::PointerEventData& eventData) {
    if (!core.IsBlockingInteraction(IsInteractable())) {
        engine::Toggle::OnPointerClick(eventData);
    }
}

void SmartToggle::DoStateTransition(SelectionState state, bool instant) {
    core.DoStateTransition(static_cast<int>(state), instant);
    core.HandleTint(transition, colors, static_cast<int>(state));
    engine::Toggle::DoStateTransition(state, instant);
}

} // namespace vyr
