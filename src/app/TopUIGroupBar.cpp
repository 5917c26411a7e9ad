/*
 * Registers its two methods under their names so that they can be invoked by string, triggers the
 * strip's progress animation and passes the wave refresh to the top bar.
 */
#include "app/TopUIGroupBar.h"

#include "app/TopUI.h"
#include "engine/Animator.h"
#include "lib/AnimatorExtension.h"

namespace vyr {

TopUIGroupBar::TopUIGroupBar() {
    RegisterInvokable("UpdateWaveNumbers", &TopUIGroupBar::UpdateWaveNumbers);
    RegisterInvokable("AnimateWaveChange", &TopUIGroupBar::AnimateWaveChange);
}

void TopUIGroupBar::AnimateWaveChange() {
    AnimatorExtension::SetTrigger(animator.get(), groupProgressParameter);
}

void TopUIGroupBar::UpdateWaveNumbers() {
    if (topUI) {
        topUI->UpdateWaveGroupsAppearance();
    }
}

} // namespace vyr
