#pragma once

#include "engine/Routine.h"
#include "services/IAdController.h"

#include <string>

namespace vyr {

class IronSourceCallbacks;

// The advertisement controller on the mediation service: one agent per run, the rewarded video shown
// under the placement's name, and the reward decided once the video closed (with a grace period for a
// late rewarded message).
class IronSourceController : public IAdController {
public:
    static constexpr const char* Reward_Nope = "waiting";
    static constexpr const char* Reward_Received = "received";

    // The service's application key, set with the scene.
    std::string IronSource_Android;
    engine::Ref<IronSourceCallbacks> ironEvents;
    // The current video's result: "", "waiting" once opened, "received" once rewarded.
    std::string reward;

    void Initialize(IGameController& gameController) override;
    bool IsInitialized() const { return agentStarted_; }
    bool IsIncentivizedAvailable() const override;
    bool IsOfferWallAvailable() override;
    void SetGDPRStatus(bool consent) override;
    void OnSceneExit() override;

    // The receiver's forwarded messages.
    void OnAvailabilityChanged(bool available);
    void OnAdOpened();
    void AudioStarting();
    void AudioFinished();
    void OnRewarded();
    void OnAdClosed();
    void OnShowFailed(const std::string& error);

protected:
    void PlayIncentivized(AdPlacement placement) override;
    IGameController* Game() const override { return gameController_.get(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine RewardGracePeriod(float seconds);
    void LinkReceiver();
    void StartAgent(IGameController& gameController);
    void LogAudio(const char* what) const;

    engine::Ref<IGameController> gameController_;
    bool agentStarted_ = false;
    bool available_ = false;
};

} // namespace vyr
