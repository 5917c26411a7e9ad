#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The effects that bullets leave on creeps; its initialisation only takes the game controller.
class EffectsController : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
