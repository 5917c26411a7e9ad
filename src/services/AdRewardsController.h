#pragma once

#include "economy/ResourceItemType.h"
#include "engine/Event.h"
#include "game/AdPlacement.h"
#include "game/CurrencyType.h"
#include "game/GameBehaviour.h"

#include <string>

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
    // A reward track reached its goal: the game controller pays the prize.
    void HandleReward(CurrencyType currencyType, int reward, ResourceItemType kind,
                      const std::string& trackingName) const;

protected:
    void Awake() override;
    void OnInitialize() override {}
};

} // namespace vyr
