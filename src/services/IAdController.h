#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "game/AdPlacement.h"
#include "services/UI_LoadingAd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vyr {

class IGameController;

// The advertisement controller of the application scene: rewarded videos and the wait-for-ad overlay.
class IAdController : public engine::MonoBehaviour {
public:
    // The service units to start; only the rewarded video is supported.
    enum Preload : std::int32_t { Video = 2, Incentivized = 4, OfferWall = 16 };

    engine::Ref<UI_LoadingAd> waitForAd;
    engine::DesignerEvent<> onRewardedViewed;
    engine::DesignerEvent<> onRewardedCancel;
    engine::DesignerEvent<> onShow;
    engine::DesignerEvent<> onHide;
    engine::DesignerEvent<> onAvailable;
    std::int32_t uses = Incentivized;

    // Takes the game controller of a new game scene and starts the advertisement service.
    virtual void Initialize(IGameController& gameController) = 0;
    using RewardCallback = std::function<void(bool)>;

    // The player's consent to data processing, passed on to the advertisement service.
    virtual void SetGDPRStatus(bool consent) { static_cast<void>(consent); }
    // Interstitial videos and the offer wall are not shown by this game.
    virtual bool IsVideoAvailable() const { return false; }
    virtual void ShowVideo();
    virtual bool IsOfferWallAvailable() { return false; }
    virtual void ShowOfferWall();
    // A rewarded video is loaded.
    virtual bool IsIncentivizedAvailable() const = 0;
    // False, calling nothing, without a loaded video or while the game is paused; otherwise keeps
    // both callbacks, pauses the game, plays the video and answers true.
    bool ShowIncentivized(AdPlacement placement, RewardCallback callback, RewardCallback failback);
    // The video's result is known: the callback learns it once (a second report pays nothing), then
    // onRewardedViewed or onRewardedCancel.
    void OnIncentivizedClosed(bool rewarded);
    // The video did not show: failback(false); with a game, it resumes and the overlay shows the error.
    void OnIncentivizedShowFailed(const std::string& error);

    // Shows the overlay with `failBack` (a visible overlay keeps its first one).
    void StartWaitingForAd(std::function<void()> failBack);
    // The overlay's abort: marks it failed, runs the fail-back once and closes it.
    void AbortWaitingForAd();
    // Closes the overlay, running the fail-back first when it is marked failed.
    void StopWaitingForAd();
    // The wait-for-ad overlay is visible. Inline: part of the game's hold check, asked for every tower and
    // bullet each frame.
    bool IsWaitingForAd() const {
        const UI_LoadingAd* loading = waitForAd.get();
        return loading != nullptr && loading->IsVisible();
    }
    // The overlay is marked failed (true when there is no overlay).
    bool FailedWaitingForAd() const;
    // The game scene ends: pending reward callbacks are dropped.
    virtual void OnSceneExit() = 0;

protected:
    // Plays the video of the placement on the advertisement service.
    virtual void PlayIncentivized(AdPlacement placement) = 0;
    // The game whose pause a video holds; none outside a game scene.
    virtual IGameController* Game() const = 0;
    // Drops the kept reward callbacks.
    void ClearRewardCallbacks();
    bool HasRewardCallback() const { return static_cast<bool>(callback_); }

private:
    RewardCallback callback_;
    RewardCallback failback_;
};

} // namespace vyr
