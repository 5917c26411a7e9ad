/*
 * Runs the shared part of a rewarded video, from request to outcome, and leaves the playing to the
 * derived controller. ShowIncentivized keeps a success and a failure callback, pauses the game and
 * starts the video. Later a close or failure report takes one callback, drops the other and raises
 * the matching event. The wait-for-ad calls pass to the overlay when there is one.
 */
#include "services/IAdController.h"

#include "game/IGameController.h"
#include "lib/DevLog.h"
#include "services/UI_LoadingAd.h"

#include <stdexcept>
#include <utility>

namespace vyr {

void IAdController::ShowVideo() {
    throw std::logic_error("IAdController::ShowVideo is not implemented");
}

void IAdController::ShowOfferWall() {
    throw std::logic_error("IAdController::ShowOfferWall is not implemented");
}

bool IAdController::FailedWaitingForAd() const {
    return !waitForAd || waitForAd->Failed();
}

bool IAdController::ShowIncentivized(AdPlacement placement, RewardCallback callback,
                                     RewardCallback failback) {
    DevLog::Log(this, "[IronSource] ShowIncentivized: {0}", placement);
    IGameController* game = Game();
    // Refused before anything is stored, so a request made while the game is paused leaves the
    // callbacks of a video already running untouched.
    if (!IsIncentivizedAvailable() || (game != nullptr && game->IsPaused())) {
        return false;
    }
    // Both are in place before the video starts, so a result reported from within PlayIncentivized
    // would still find them.
    callback_ = std::move(callback);
    failback_ = std::move(failback);
    if (game != nullptr) {
        game->PauseGame();
    }
    PlayIncentivized(placement);
    return true;
}

void IAdController::OnIncentivizedClosed(bool rewarded) {
    DevLog::Log(this, "[RewardedVideo] has incentivizedCallback: {0}", static_cast<bool>(callback_));
    // Dropped before it runs: a second close report must not pay again.
    RewardCallback callback = std::exchange(callback_, nullptr);
    // The outcome is settled, so a failure report arriving after the close finds nothing to call.
    failback_ = nullptr;
    if (callback) {
        DevLog::Log(this, "[RewardedVideo] incentivizedCallback invoked");
        callback(rewarded);
    }
    if (rewarded) {
        DevLog::Log(this, "[RewardedVideo] onRewardedViewed");
        onRewardedViewed.Invoke();
    } else {
        DevLog::Log(this, "[RewardedVideo] onRewardedCancel");
        onRewardedCancel.Invoke();
    }
}

void IAdController::OnIncentivizedShowFailed(const std::string& error) {
    // Emptied before the call, so a repeated failure report cannot run it twice.
    RewardCallback failback = std::exchange(failback_, nullptr);
    callback_ = nullptr;
    if (failback) {
        failback(false);
    }
    if (IGameController* game = Game()) {
        game->UnpauseGame();
        if (waitForAd) {
            waitForAd->ForcedFail(error);
        }
    }
    onRewardedCancel.Invoke();
}

void IAdController::StartWaitingForAd(std::function<void()> failBack) {
    if (waitForAd) {
        waitForAd->Show(std::move(failBack));
    }
}

void IAdController::AbortWaitingForAd() {
    if (waitForAd) {
        waitForAd->AbortClicked();
    }
}

void IAdController::StopWaitingForAd() {
    if (waitForAd) {
        waitForAd->Hide();
    }
}

void IAdController::ClearRewardCallbacks() {
    callback_ = nullptr;
    failback_ = nullptr;
}

} // namespace vyr
