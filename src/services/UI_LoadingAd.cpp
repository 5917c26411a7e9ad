/*
 * Drives a waiting overlay with two coroutines that share one handle. Show keeps the fail-back and
 * starts ShowSequence, which reveals the abort button after a delay. ForcedFail and AbortClicked
 * mark the wait as failed; Hide then runs the fail-back and starts HideSequence, which switches
 * the object off.
 */
#include "services/UI_LoadingAd.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"

#include <utility>

namespace vyr {

void UI_LoadingAd::HookAbortButton() {
    // Bound once per button, whenever it was set up.
    if (abortButton && hookedButton_.get() != abortButton.get()) {
        // Remembering the button keeps a repeated Show from adding a second listener, while a
        // newly assigned button still gets one.
        hookedButton_ = abortButton;
        abortButton->onClick.AddListener(engine::ListenerKey::Of(this, &UI_LoadingAd::AbortClicked),
                                         [this] { AbortClicked(); });
    }
}

void UI_LoadingAd::SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

void UI_LoadingAd::SetShowParameter(bool show) {
    // Kept even without an animator, because Hide relies on it.
    showValue_ = show;
    if (mainAnimator) {
        mainAnimator->SetBool(showParameter, show);
    }
}

void UI_LoadingAd::Show(std::function<void()> failBack) {
    if (IsVisible()) {
        return;
    }
    HookAbortButton();
    didFail_ = false;
    onFailedCallback_ = std::move(failBack);
    gameObject().SetActive(true);
    sequence_ = StartCoroutine(ShowSequence());
}

engine::Routine UI_LoadingAd::ShowSequence() {
    SetShowParameter(true);
    ShowText(TextToShow::Loading);
    SetShown(abortButton ? &abortButton->gameObject() : nullptr, false);
    co_await engine::WaitForSeconds(abortButtonShowDelay);
    SetShown(abortButton ? &abortButton->gameObject() : nullptr, true);
}

// Does not close the overlay, so the fail-back waits until Hide is called.
void UI_LoadingAd::ForcedFail(const std::string& reason) {
    didFail_ = true;
    SetShown(textWaiting ? &textWaiting->gameObject() : nullptr, false);
    if (textFailedForced) {
        SetShown(&textFailedForced->gameObject(), true);
        textFailedForced->SetTextNoFormat(reason);
    }
}

void UI_LoadingAd::ShowText(TextToShow text) {
    const bool loading = text == TextToShow::Loading;
    SetShown(textWaiting ? &textWaiting->gameObject() : nullptr, loading);
    SetShown(textFailedForced ? &textFailedForced->gameObject() : nullptr, !loading);
}

void UI_LoadingAd::Hide() {
    if (didFail_) {
        // The member is emptied before the call, so a fail-back that calls Hide again is not run
        // twice.
        if (std::function<void()> failBack = std::exchange(onFailedCallback_, nullptr)) {
            failBack();
        }
    }
    // The fail-back may have hidden it already.
    if (IsVisible() && showValue_) {
        if (sequence_) {
            // Otherwise a pending ShowSequence could still reveal the abort button during closing.
            StopCoroutine(sequence_);
        }
        sequence_ = StartCoroutine(HideSequence());
    }
}

engine::Routine UI_LoadingAd::HideSequence() {
    SetShowParameter(false);
    co_await engine::WaitForSeconds(closeDuration);
    sequence_ = {};
    gameObject().SetActive(false);
}

void UI_LoadingAd::AbortClicked() {
    if (gameController) {
        gameController->interactionBlocker.Block(InteractionBlockReason::GenericButtonPress, 0.5f);
        if (AudioController* audio = gameController->AudioController()) {
            audio->PlayButtonSound();
        }
    }
    // Must be set before Hide, which runs the fail-back only after a failure.
    didFail_ = true;
    Hide();
}

} // namespace vyr
