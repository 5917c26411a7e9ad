/*
 * Passes the overlay's visibility to a bool parameter of its animator.
 */
#include "game/UI_Overlay.h"

#include "lib/AnimatorExtension.h"

namespace vyr {

void UI_Overlay::SetVisible(bool visible) {
    AnimatorExtension::SetBool(mainAnimator.get(), showParameter, visible);
}

} // namespace vyr
