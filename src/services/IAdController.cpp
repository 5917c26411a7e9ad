#include "services/IAdController.h"

#include "app/GameController.h"
#include "lib/UtilityExtensions.h"
#include "services/UI_LoadingAd.h"

#include <utility>

namespace vyr {

bool IAdController::IsWaitingForAd() const {
    return waitForAd && waitForAd->IsVisible();
}

bool IAdController::FailedWaitingForAd() const {
    return !waitForAd || waitForAd->IsFailed();
}

bool IAdController::ShowIncentivized(AdPlacement placement, RewardCallback callback,
                                     RewardCallback failback) {
    GameController* game = Game();
    if (!IsIncentivizedAvailable() || (game != nullptr && game->IsPaused())) {
        return false;
    }
    callback_ = std::move(callback);
    failback_ = std::move(failback);
    if (game != nullptr) {
        game->PauseGame();
    }
    PlayIncentivized(placement);
    return true;
}

void IAdController::OnIncentivizedClosed(bool rewarded) {
    RewardCallback callback = std::exchange(callback_, nullptr);
    failback_ = nullptr;
    if (callback) {
        callback(rewarded);
    }
}

void IAdController::OnIncentivizedShowFailed(const std::string& error) {
    RewardCallback failback = std::exchange(failback_, nullptr);
    callback_ = nullptr;
    if (failback) {
        failback(false);
    }
    if (GameController* game = Game()) {
        game->UnpauseGame();
    }
    lastError_ = error;
    if (waitForAd) {
        waitForAd->SetFailed(true);
    }
}

void IAdController::StartWaitingForAd(std::function<void()> failBack) {
    if (waitForAd) {
        if (!waitForAd->IsVisible()) {
            UtilityExtensions::Show(&waitForAd->gameObject());
        }
        waitForAd->SetFailed(false);
    }
    waitFailBack_ = std::move(failBack);
}

void IAdController::AbortWaitingForAd() {
    if (waitForAd) {
        waitForAd->SetFailed(true);
    }
    RunFailBack();
    if (waitForAd) {
        UtilityExtensions::Hide(&waitForAd->gameObject());
    }
}

void IAdController::StopWaitingForAd() {
    if (FailedWaitingForAd()) {
        RunFailBack();
    }
    if (waitForAd) {
        UtilityExtensions::Hide(&waitForAd->gameObject());
    }
}

void IAdController::ClearRewardCallbacks() {
    callback_ = nullptr;
    failback_ = nullptr;
}

void IAdController::RunFailBack() {
    if (std::function<void()> failBack = std::exchange(waitFailBack_, nullptr)) {
        failBack();
    }
}

} // namespace vyr
