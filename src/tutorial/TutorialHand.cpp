/*
 * Runs the show and hide cycle of a pointing hand as a small state machine. Show and Hide raise
 * their event at once, and a call invoked by name after showLength or hideLength completes the
 * change. LateUpdate keeps the hand and circle on a tracked transform until hiding, clearing or a
 * fixed position drops it.
 */
#include "tutorial/TutorialHand.h"

namespace vyr {

TutorialHand::TutorialHand() {
    RegisterInvokable("SetVisible", &TutorialHand::SetVisible);
    RegisterInvokable("SetHidden", &TutorialHand::SetHidden);
}

void TutorialHand::OnInitialize() {
    Clear();
    Hide();
}

void TutorialHand::Show() {
    if (currentState == TutorialHandState::BecomingVisible || currentState == TutorialHandState::Visible) {
        return;
    }
    gameObject().SetActive(true);
    // A hide still counting down would otherwise clear the hand while it is being shown.
    CancelSetHidden();
    currentState = TutorialHandState::BecomingVisible;
    onShow.Invoke();
    CancelSetVisible();
    Invoke("SetVisible", showLength);
}

void TutorialHand::Hide() {
    if (currentState == TutorialHandState::BecomingHidden || currentState == TutorialHandState::Hidden) {
        return;
    }
    CancelSetVisible();
    currentState = TutorialHandState::BecomingHidden;
    onHide.Invoke();
    target.reset();
    CancelSetHidden();
    Invoke("SetHidden", hideLength);
}

void TutorialHand::SetHidden() {
    // Clearing leaves the state at None; the hand rests in Hidden instead of hiding once more, which
    // would repeat the hide cycle for as long as the hand exists.
    Clear();
    currentState = TutorialHandState::Hidden;
}

void TutorialHand::Clear() {
    currentState = TutorialHandState::None;
    onClear.Invoke();
    target.reset();
    CancelSetHidden();
    CancelSetVisible();
}

void TutorialHand::SetPosition(engine::Transform& obj) {
    target = obj;
    PlaceAt(obj.position());
}

void TutorialHand::SetPosition(engine::Vector3 position) {
    // A fixed point must drop the tracked transform, or the next LateUpdate would move the hand
    // back to it.
    target.reset();
    PlaceAt(position);
}

void TutorialHand::PlaceAt(engine::Vector3 position) {
    if (hand) {
        hand->SetPosition(position);
    }
    if (circle) {
        circle->SetPosition(position);
    }
}

void TutorialHand::LateUpdate() {
    if (target) {
        PlaceAt(target->position());
    }
}

} // namespace vyr
