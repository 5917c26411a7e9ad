#pragma once

#include "game/AdPlacement.h"
#include "game/GameBehaviour.h"

namespace vyr {

class ICurrencyParticleTargets;

// The reward-track bar as the pages below the meta progression build it into themselves: the placement
// whose track it shows and its set-up. BoosterSectionReward of meta/ derives from it.
class IBoosterSectionReward : public GameBehaviour {
public:
    AdPlacement placement = AdPlacement::INVALID;

    // The base initialisation with the page's game controller, then the set-up.
    virtual void Initialize(ICurrencyParticleTargets& owner) = 0;
    using GameBehaviour::Initialize;
};

} // namespace vyr
