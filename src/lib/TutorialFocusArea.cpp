/*
 * Hands the alpha threshold to the object's image once, at start; later changes to AlphaThreshold
 * are not passed on.
 */
#include "lib/TutorialFocusArea.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace vyr {

void TutorialFocusArea::Start() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->alphaHitTestMinimumThreshold = AlphaThreshold;
    }
}

} // namespace vyr
