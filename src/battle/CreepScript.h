#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// A creep walking its stage's path; pooled by kind in the enemy pools.
class CreepScript : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
