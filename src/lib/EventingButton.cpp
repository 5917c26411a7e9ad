/*
 * Raises the matching event before the base button applies the transition; other states raise
 * none.
 */
#include "lib/EventingButton.h"

namespace vyr {

void EventingButton::DoStateTransition(SelectionState state, bool instant) {
    if (state == SelectionState::Disabled) {
        onDisabled.Invoke();
    } else if (state == SelectionState::Normal) {
        onNormal.Invoke();
    }
    engine::Button::DoStateTransition(state, instant);
}

} // namespace vyr
