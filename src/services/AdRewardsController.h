#pragma once

#include "app/AdPlacement.h"
#include "app/GameBehaviour.h"
#include "engine/Event.h"

namespace vyr {

// The reward tracks that count watched videos. It registers itself with the game controller when it is
// created.
class AdRewardsController : public GameBehaviour {
public:
    // Raised by every save; the reward tracks write themselves there.
    engine::Event<> onSave;

    void Save() { onSave.Invoke(); }
    // Raised once per granted video; the reward tracks count it.
    engine::Event<AdPlacement> onReward;
    void OnReward(AdPlacement placement) { onReward.Invoke(placement); }

protected:
    void Awake() override;
    void OnInitialize() override {}
};

} // namespace vyr
