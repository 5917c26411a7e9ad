#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The stash bar's buy button; each stage places it at its own anchor.
class RouletteButtonScript : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
