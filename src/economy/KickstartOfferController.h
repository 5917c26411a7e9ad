#pragma once

#include "battle/PrefabPool.h"
#include "economy/KickstartOffer.h"

namespace vyr {

// The pool of the kickstart screen's reward choices, made under the screen.
class KickstartOfferController : public PrefabPool<KickstartOffer> {
public:
    // The pool's initialisation with the offer screen as parent, then the screen as spawn node.
    void InitializeWith(GameBehaviour& offerScreen) {
        Initialize(offerScreen);
        spawnNode = offerScreen.transform();
    }
};

} // namespace vyr
