#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The card collection and the active tower slots of the game scene.
class CardController : public GameBehaviour {
public:
    // Saves the collection and the active slots.
    void Save();

protected:
    // Loading the collection and the slots comes with the cards' own code.
    void OnInitialize() override {}
};

} // namespace vyr
