/*
 * Keeps a click lock as a single game-time stamp and turns control states into events.
 * IsBlockingInteraction both tests the lock and starts it, through BlockInteraction, so asking
 * twice for one click would swallow that click. State events depend on useEvents, while tint
 * events depend on the transition type alone.
 */
#include "lib/SmartCore.h"

#include "engine/Time.h"

namespace vyr {

float SmartCore::GameTime() {
    return static_cast<float>(engine::Time::time());
}

bool SmartCore::IsBlockingInteraction(bool isInteractable) {
    if (!isInteractable) {
        return true;
    }
    return BlockInteraction(delayInteraction) == BlockResult::Failed;
}

SmartCore::BlockResult SmartCore::BlockInteraction(float length) {
    const float now = GameTime();
    // With length 0.5, a call at 10.0 sets blockUntil to 10.5: one at 10.4 fails, one at 10.5
    // succeeds. A failed call leaves the stamp alone, so repeated taps do not extend the lock.
    if (now < blockUntil) {
        return BlockResult::Failed;
    }
    blockUntil = now + length;
    return BlockResult::Succeeded;
}

void SmartCore::ResetInteraction() {
    blockUntil = GameTime();
}

void SmartCore::DoStateTransition(int state, bool /*instant*/) {
    if (!useEvents) {
        return;
    }
    switch (state) {
    case 0:
        onNormal.Invoke();
        break;
    case 1:
        onHighlighted.Invoke();
        break;
    case 2:
        onPressed.Invoke();
        break;
    case 3:
        onDisabled.Invoke();
        break;
    default:
        break;
    }
}

void SmartCore::HandleTint(engine::Selectable::Transition transition,
                           const engine::Selectable::ColorBlock& colors, int state) {
    if (transition != engine::Selectable::Transition::ColorTint) {
        return;
    }
    switch (state) {
    case 0:
        onColorTint.Invoke(colors.normalColor);
        break;
    case 1:
        onColorTint.Invoke(colors.highlightedColor);
        break;
    case 2:
        onColorTint.Invoke(colors.pressedColor);
        break;
    case 3:
        onColorTint.Invoke(colors.disabledColor);
        break;
    default:
        break;
    }
}

} // namespace vyr
