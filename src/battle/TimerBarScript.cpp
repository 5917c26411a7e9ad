/*
 * Forwards a warning flag to the animator found on its own object.
 */
#include "battle/TimerBarScript.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace vyr {

void TimerBarScript::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
}

void TimerBarScript::SetBool(bool value) {
    // A value dropped here is not stored, so it isn't applied when the bar becomes active later.
    if (gameObject().activeSelf() && animator && animator->gameObject().activeInHierarchy()) {
        animator->SetBool("Warning", value);
    }
}

} // namespace vyr
