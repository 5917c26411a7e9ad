#pragma once

#include "services/IAdController.h"

namespace vyr {

// The advertisement controller on the mediation service. No mediation service runs here, so no video
// ever loads: every request is refused and no reward is paid.
class IronSourceController : public IAdController {
public:
    void Initialize(GameController& gameController) override;
    bool IsIncentivizedAvailable() const override { return false; }
    void OnSceneExit() override;

protected:
    // Never reached: no video loads.
    void PlayIncentivized(AdPlacement /*placement*/) override {}
    GameController* Game() const override { return gameController_.get(); }

private:
    engine::Ref<GameController> gameController_;
};

} // namespace vyr
