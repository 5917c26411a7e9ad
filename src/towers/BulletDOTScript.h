#pragma once

#include "towers/BulletScript.h"

namespace vyr {

// Leaves damage over time on its target (replacing an older one of the kind), then hits it.
class BulletDOTScript : public BulletScript {
protected:
    void DealDamage() override;
};

} // namespace vyr
