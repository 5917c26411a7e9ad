#pragma once

#include "engine/Ref.h"
#include "meta/BonusPickupUI.h"

namespace vyr {

class SetTextCore;

// The roulette bag's popup: the tower levels it adds and, with the limit on, the bags left.
class RouletteBagUI : public BonusPickupUI {
public:
    engine::Ref<SetTextCore> rewardText;
    engine::Ref<SetTextCore> remainingText;

    void OpenPage() override;
    // The "Accept" button: asks for the roulette-bag video.
    void AcceptRouletteBag();
};

} // namespace vyr
