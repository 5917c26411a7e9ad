#pragma once

#include "engine/Vector3.h"
#include "game/CurrencyType.h"

namespace vyr {

class IGameController;

// A page that flies currency particles to its header's counters (the reward-track bar asks it to).
class ICurrencyParticleTargets {
public:
    virtual ~ICurrencyParticleTargets() = default;
    virtual vyr::IGameController* GameController() const = 0;
    // Gems fly to the gem counter, the medium currency to its counter; other kinds play nothing.
    virtual void PlayCurrencyParticles(CurrencyType kind, engine::Vector3 position, int amount) = 0;
};

} // namespace vyr
