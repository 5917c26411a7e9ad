#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The border of the stash area; its flash comes with the stash bar's own code.
class StashBorderScript : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
