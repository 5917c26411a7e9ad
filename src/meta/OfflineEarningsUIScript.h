#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"
#include "lib/BigValue.h"

namespace engine {
class ParticleSystem;
}

namespace vyr {

// What the stage earned while the player was away, and the offer to double it (lazily loaded page).
class OfflineEarningsUIScript : public InfoPopup {
public:
    BigValue gain;
    BigValue doubleGain;
    engine::Ref<engine::ParticleSystem> doubleClaimParticles;

    // Shows the amount and twice the amount.
    virtual void SetData(const BigValue& amount);
    // The double claim was granted: its particles play.
    virtual void OnRewardOfflineEarningsDouble();
};

} // namespace vyr
