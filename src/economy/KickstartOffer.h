#pragma once

#include "game/GameBehaviour.h"

namespace vyr {

// One reward choice of the kickstart offer screen; pooled under the screen.
class KickstartOffer : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
