#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

class GameController;
class UI_LoadingAd;

// The advertisement controller of the application scene: rewarded videos and the wait-for-ad overlay.
class IAdController : public engine::MonoBehaviour {
public:
    engine::Ref<UI_LoadingAd> waitForAd;

    // Takes the game controller of a new game scene and starts the advertisement service.
    virtual void Initialize(GameController& gameController) = 0;
    // A rewarded video is loaded.
    virtual bool IsIncentivizedAvailable() const = 0;
    // The wait-for-ad overlay is visible.
    bool IsWaitingForAd() const;
    // The overlay is marked failed (true when there is no overlay).
    bool FailedWaitingForAd() const;
    // The game scene ends: pending reward callbacks are dropped.
    virtual void OnSceneExit() = 0;
};

} // namespace vyr
