/*
 * Keeps a bonus button's animation flag and timer bars in step with the game. A coroutine started
 * on enable refreshes shouldAnimate at intervals, CheckAnimation raises its event from that stored
 * flag, and Update switches the bars while the game runs.
 */
#include "meta/BonusButtonScript.h"

#include "engine/GameObject.h"
#include "game/IGameController.h"

namespace vyr {

void BonusButtonScript::OnEnable() {
    StartCoroutine(_CheckAvailable());
}

engine::Routine BonusButtonScript::_CheckAvailable() {
    co_await engine::WaitUntil([this] { return static_cast<bool>(gameController); });
    while (true) {
        CheckAvailability();
        co_await engine::WaitForSeconds(CheckInterval);
    }
}

void BonusButtonScript::CheckAvailability() {
    // True is the default, so a missing controller or another button type leaves the animation on;
    // only a bonus both active and maxed turns it off.
    shouldAnimate = true;
    const IGameController* controller = gameController.context();
    if (controller == nullptr) {
        return;
    }
    if (type == BonusButtonType::MONEY && controller->IsBonusMoneyActive() &&
        controller->IsBonusMoneyMaxed()) {
        shouldAnimate = false;
    } else if (type == BonusButtonType::TOWERSPEED && controller->IsBonusTowerSpeedActive() &&
               controller->IsBonusTowerSpeedMaxed()) {
        shouldAnimate = false;
    }
}

void BonusButtonScript::CheckAnimation() {
    if (shouldAnimate) {
        onStayAvailable.Invoke();
    }
}

void BonusButtonScript::Update() {
    // The controller once: nothing runs between asking whether it runs and asking for hyper mode.
    const IGameController* controller = gameController.context();
    if (controller == nullptr || !controller->IsRunning() || !timerBar) {
        return;
    }
    const bool hyper = controller->IsHyperModeActive();
    // The hyper bar is optional; without it the normal bar still hides during hyper mode.
    if (timerBarHyperMode) {
        timerBarHyperMode->SetActive(hyper);
    }
    timerBar->SetActive(!hyper);
}

} // namespace vyr
