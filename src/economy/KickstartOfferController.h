#pragma once

#include "economy/KickstartOffer.h"
#include "game/PrefabPool.h"

namespace vyr {

// The pool of one kind of kickstart card; new cards appear in the card area.
class KickstartOfferController : public PrefabPool<KickstartOffer> {
public:
    // The pool's initialisation with the card area as parent, then the area as the place of new cards.
    void InitializeWith(GameBehaviour& cardArea) {
        Initialize(cardArea);
        spawnNode = cardArea.transform();
    }
    // A card of the pool, told its pool and initialised; null without a template.
    KickstartOffer* Spawn() {
        KickstartOffer* card = Activate();
        if (card != nullptr) {
            card->controller = *this;
            card->Initialize(*this);
        }
        return card;
    }
};

} // namespace vyr
