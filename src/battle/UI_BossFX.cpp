/*
 * Hides the overlay in two steps: Hide only sets a trigger, and AnimationEvent_Hide later
 * deactivates the object.
 */
#include "battle/UI_BossFX.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace vyr {

void UI_BossFX::OnInitialize() {
    RegisterInvokable("AnimationEvent_Hide", &UI_BossFX::AnimationEvent_Hide);
    ResetHideTrigger();
    gameObject().SetActive(false);
}

void UI_BossFX::OnBossStage() {
    gameObject().SetActive(true);
    // Must follow SetActive, since the reset skips an inactive object; a leftover trigger could
    // hide the overlay again at once.
    ResetHideTrigger();
}

void UI_BossFX::Hide() {
    if (gameObject().activeSelf() && animator) {
        animator->SetTrigger(triggerHide.parameterHash);
    }
}

void UI_BossFX::AnimationEvent_Hide() {
    ResetHideTrigger();
    gameObject().SetActive(false);
}

void UI_BossFX::ResetHideTrigger() {
    if (gameObject().activeSelf() && animator) {
        animator->ResetTrigger(triggerHide.parameterHash);
    }
}

} // namespace vyr
