#pragma once

#include "app/GameFixture.h"
#include "services/IAdController.h"
#include "services/UI_LoadingAd.h"

#include <vector>

namespace vyrtest {

// A video service whose test decides whether a video is loaded and reports how each one closed.
class ScriptedAds : public vyr::IAdController {
public:
    vyr::IGameController* game = nullptr;
    bool available = true;
    std::vector<vyr::AdPlacement> played;

    void Initialize(vyr::IGameController& controller) override { game = &controller; }
    bool IsIncentivizedAvailable() const override { return available; }
    void OnSceneExit() override { ClearRewardCallbacks(); }

protected:
    void PlayIncentivized(vyr::AdPlacement placement) override { played.push_back(placement); }
    vyr::IGameController* Game() const override { return game; }
};

// A started game in free play with the scripted video service in place of the real one.
struct AdFlow : GameFixture {
    ScriptedAds* ads = nullptr;

    void SetUp() override;
    // The video plays to its end and the service reports the close twice.
    void WatchTwice() {
        ads->OnIncentivizedClosed(true);
        ads->OnIncentivizedClosed(true);
    }
    // The overlay's close animation (half a second) has run: it is hidden.
    void WaitOutOverlayClose() { Frames(static_cast<int>(0.5f / frame) + 2); }
    // Past the interaction delay between two requests.
    void WaitOutDelay() { Frames(11); }
};

} // namespace vyrtest
