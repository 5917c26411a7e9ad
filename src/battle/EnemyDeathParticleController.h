#pragma once

#include "battle/EnemyInfo.h"
#include "lib/ParticleEffectStarter.h"

namespace vyr {

// The burst of a dying creep: at the creep's place, in the creep's colour.
class EnemyDeathParticleController : public ParticleEffectStarter<EnemyInfo> {
protected:
    void HandleBurst(EnemyInfo info) override;
};

} // namespace vyr
