#include "meta/OfflineEarningsUIScript.h"

#include "engine/ParticleSystem.h"

namespace vyr {

void OfflineEarningsUIScript::SetData(const BigValue& amount) {
    gain = amount;
    doubleGain = amount * BigValue(2.0);
}

void OfflineEarningsUIScript::OnRewardOfflineEarningsDouble() {
    if (doubleClaimParticles) {
        doubleClaimParticles->Play();
    }
}

} // namespace vyr
