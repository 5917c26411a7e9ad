#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The boss overlay of the in-game canvas; its visuals come with the battle screens.
class UI_BossFX : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
