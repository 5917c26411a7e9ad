/*
 * Drives the tutorial overlay: each Begin method shows a focus shape or the pressing hand on a
 * target, and EndAll hides them together with the hint text. Each part is optional and skipped
 * when its reference is empty.
 */
#include "tutorial/UI_Tutorial.h"

#include "lib/SetTextCore.h"
#include "lib/TutorialFocusCircle.h"
#include "lib/TutorialFocusRoundedRect.h"
#include "services/LocalizationChange.h"
#include "tutorial/TutorialHandPress.h"

namespace vyr {

void UI_Tutorial::OnInitialize() {
    if (pressingHand) {
        pressingHand->Initialize(*this);
    }
    if (setText) {
        setText->gameObject().SetActive(false);
    }
}

void UI_Tutorial::BeginPressingHand(engine::Transform& target) {
    if (!pressingHand) {
        return;
    }
    // Show is ignored while the hand is visible or becoming so; Clear returns it to None. It also
    // drops the target, so SetPosition has to come after it.
    if (pressingHand->gameObject().activeSelf()) {
        pressingHand->Clear();
    }
    pressingHand->SetPosition(target);
    pressingHand->Show();
}

void UI_Tutorial::BeginFocusCircle(engine::Transform& target, float size, bool showPointer) {
    if (focusCircle) {
        focusCircle->Show(target, size);
    }
    // The pointer does not depend on the focus shape: it appears even if that reference is empty.
    if (showPointer) {
        BeginPressingHand(target);
    }
}

void UI_Tutorial::BeginFocusRounded(engine::Transform& target, engine::Vector2 size, bool showPointer) {
    if (focusRect) {
        focusRect->Show(target, size);
    }
    if (showPointer) {
        BeginPressingHand(target);
    }
}

void UI_Tutorial::SetText(const std::string& term) {
    if (setText) {
        setText->SetText(LocalizationChange::Translate(term));
    }
}

void UI_Tutorial::EndAll() {
    // A hand that is already inactive is left alone, so no hide delay starts for it.
    if (pressingHand && pressingHand->gameObject().activeSelf()) {
        pressingHand->Hide();
    }
    if (focusCircle) {
        focusCircle->Hide();
    }
    if (focusRect) {
        focusRect->Hide();
    }
    if (setText) {
        setText->gameObject().SetActive(false);
    }
}

} // namespace vyr
