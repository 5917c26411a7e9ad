/*
 * Shows and hides the loading screen with two timed coroutines. Open activates the object and runs
 * its callback after openDuration; Close plays the hide animation and deactivates the object after
 * closeDuration. The hiding_ flag tells an open screen from a closing one.
 */
#include "game/UI_LoadingScreen.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace vyr {

void UI_LoadingScreen::Open(std::function<void()> callback) {
    if (gameObject().activeSelf()) {
        if (!hiding_) {
            // Already up (or opening): the caller goes on at once.
            if (callback) {
                callback();
            }
            return;
        }
        // Left running, the pending hide would deactivate the object while it opens again.
        StopCoroutine(hideSequence_);
        hideSequence_ = {};
        hiding_ = false;
    }
    openCompleteCallback = std::move(callback);
    gameObject().SetActive(true);
    StartCoroutine(OpenSequence());
}

void UI_LoadingScreen::Close() {
    if (!gameObject().activeInHierarchy() || hiding_) {
        return;
    }
    hiding_ = true;
    hideSequence_ = StartCoroutine(HideSequence());
}

void UI_LoadingScreen::SetShowParameter(bool show) {
    // Recorded even without an animator, so ShowParameterValue still answers.
    showValue_ = show;
    if (animator) {
        animator->SetBool(showParameter, show);
    }
}

void UI_LoadingScreen::OnDisable() {
    hiding_ = false;
    hideSequence_ = {};
}

engine::Routine UI_LoadingScreen::OpenSequence() {
    SetShowParameter(true);
    co_await engine::WaitForSeconds(openDuration);
    // Taken out of the member before the call, so a callback stored during that call is not
    // cleared afterwards.
    std::function<void()> callback = std::move(openCompleteCallback);
    openCompleteCallback = nullptr;
    if (callback) {
        callback();
    }
}

engine::Routine UI_LoadingScreen::HideSequence() {
    SetShowParameter(false);
    co_await engine::WaitForSeconds(closeDuration);
    hiding_ = false;
    hideSequence_ = {};
    gameObject().SetActive(false);
}

} // namespace vyr
