#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// A floating damage number over a hit creep; pooled.
class CreepDamageScript : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
