#pragma once

#include "economy/CurrencyType.h"
#include "engine/Vector3.h"

namespace vyr {

class GameController;

// A page that flies currency particles to its header's counters (the reward-track bar asks it to).
class ICurrencyParticleTargets {
public:
    virtual ~ICurrencyParticleTargets() = default;
    virtual vyr::GameController* GameController() const = 0;
    // Gems fly to the gem counter, the medium currency to its counter; other kinds play nothing.
    virtual void PlayCurrencyParticles(CurrencyType kind, engine::Vector3 position, int amount) = 0;
};

} // namespace vyr
