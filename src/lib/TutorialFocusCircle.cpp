/*
 * Sizes the focus rectangle from one number, using radius as the full height and width: 80 gives
 * 80 by 80.
 */
#include "lib/TutorialFocusCircle.h"

namespace vyr {

void TutorialFocusCircle::Show(engine::Transform& followed, float size) {
    TutorialFocus::Show(followed.position());
    radius = size;
    SetPosition(followed);
}

void TutorialFocusCircle::UpdateSize() {
    rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, radius);
    rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, radius);
}

} // namespace vyr
