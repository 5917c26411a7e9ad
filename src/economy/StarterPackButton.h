#pragma once

#include "game/GameBehaviour.h"

namespace vyr {

// The in-game menu's button of the running timed offer.
class StarterPackButton : public GameBehaviour {
public:
    // While the game runs: shown while a timed offer is active, hidden otherwise.
    void HandleUpdate() override;

protected:
    void OnInitialize() override {}
};

} // namespace vyr
