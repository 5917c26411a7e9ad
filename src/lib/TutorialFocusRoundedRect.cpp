/*
 * Shows and sizes a focus whose width and height differ. Show returns before storing its new size
 * while a fade-in is running, whereas the size setters take effect in any state.
 */
#include "lib/TutorialFocusRoundedRect.h"

namespace vyr {

void TutorialFocusRoundedRect::Show(engine::Transform& followed, engine::Vector2 aSize) {
    if (CurrentState() == FocusState::FadeIn) {
        return;
    }
    size = aSize;
    BeginFadeIn();
    SetPosition(followed);
    ChangeState(FocusState::FadeIn);
    onShow.Invoke();
}

void TutorialFocusRoundedRect::UpdateSize() {
    rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    rectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
}

} // namespace vyr
