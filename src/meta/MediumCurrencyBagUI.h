#pragma once

#include "engine/Ref.h"
#include "meta/BonusPickupUI.h"

namespace vyr {

class SetTextCore;

// The medium-currency bag's popup: the amount it pays after a video.
class MediumCurrencyBagUI : public BonusPickupUI {
public:
    engine::Ref<SetTextCore> rewardText;

    void OpenPage() override;
    // The "Accept" button: the button sound, then the medium-currency-bag video.
    void AcceptMediumCurrencyBag();
};

} // namespace vyr
