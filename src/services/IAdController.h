#pragma once

#include "app/AdPlacement.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace vyr {

class GameController;
class UI_LoadingAd;

// The advertisement controller of the application scene: rewarded videos and the wait-for-ad overlay.
class IAdController : public engine::MonoBehaviour {
public:
    engine::Ref<UI_LoadingAd> waitForAd;

    // Takes the game controller of a new game scene and starts the advertisement service.
    virtual void Initialize(GameController& gameController) = 0;
    using RewardCallback = std::function<void(bool)>;

    // A rewarded video is loaded.
    virtual bool IsIncentivizedAvailable() const = 0;
    // False, calling nothing, without a loaded video or while the game is paused; otherwise keeps
    // both callbacks, pauses the game, plays the video and answers true.
    bool ShowIncentivized(AdPlacement placement, RewardCallback callback, RewardCallback failback);
    // The service's video closed: after it, the callback learns whether the reward was reported.
    void OnIncentivizedClosed(bool rewarded);
    // The video did not show: failback(false), the game resumes and the overlay is marked failed.
    void OnIncentivizedShowFailed(const std::string& error);

    // Shows the overlay (unless it shows), clears its failed mark and keeps `failBack`.
    void StartWaitingForAd(std::function<void()> failBack);
    // The overlay's abort: marks it failed, runs the fail-back once and closes it.
    void AbortWaitingForAd();
    // Closes the overlay, running the fail-back first when it is marked failed.
    void StopWaitingForAd();
    // The wait-for-ad overlay is visible.
    bool IsWaitingForAd() const;
    // The overlay is marked failed (true when there is no overlay).
    bool FailedWaitingForAd() const;
    // The player's consent to data processing, passed on to the advertisement service.
    virtual void SetGDPRStatus(bool consent) { static_cast<void>(consent); }
    // The game scene ends: pending reward callbacks are dropped.
    virtual void OnSceneExit() = 0;

protected:
    // Plays the video of the placement on the advertisement service.
    virtual void PlayIncentivized(AdPlacement placement) = 0;
    // The game whose pause a video holds; none outside a game scene.
    virtual GameController* Game() const = 0;
    // Drops the kept reward callbacks.
    void ClearRewardCallbacks();

private:
    void RunFailBack();

    RewardCallback callback_;
    RewardCallback failback_;
    std::function<void()> waitFailBack_;
    std::string lastError_;
};

} // namespace vyr
