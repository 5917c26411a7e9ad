#pragma once

#include "engine/Vector3.h"
#include "lib/ParticleEffectStarter.h"

namespace vyr {

// A burst at a position; designer hooks queue it.
class BurstParticleController : public ParticleEffectStarter<engine::Vector3> {
protected:
    void HandleBurst(engine::Vector3 position) override;
};

} // namespace vyr
