#pragma once

#include "app/InfoPopup.h"
#include "engine/Ref.h"

namespace vyr {

class CardEffectsController;

// The card collection page (resident).
class CollectionUIController : public InfoPopup {
public:
    engine::Ref<CardEffectsController> cardEffects;

    // Clears and refills the card lists and refreshes the layout.
    virtual void UpdateCollections() {}
};

} // namespace vyr
