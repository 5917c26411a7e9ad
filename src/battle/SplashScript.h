#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The coloured splash a dying creep leaves on the ground; pooled.
class SplashScript : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
