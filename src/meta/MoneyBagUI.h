#pragma once

#include "meta/BonusPickupUI.h"

namespace vyr {

// The money bag's popup: the stage's roulette price times the bag's multiplier, after a video.
class MoneyBagUI : public BonusPickupUI {
public:
    void OpenPage() override;
    // Announces the reward through onSetReward.
    void CalculateMoneyReward();
    // The "Accept" button: asks for the money-bag video.
    void AcceptMoneyBag();
};

} // namespace vyr
