#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// A bullet flying from a tower to its target; pooled.
class BulletScript : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
