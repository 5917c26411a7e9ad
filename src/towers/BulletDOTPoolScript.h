#pragma once

#include "towers/BulletScript.h"

namespace vyr {

// Drops a poison pool where it hits its target, registered on the target so that its next hit finds it;
// then hits it.
class BulletDOTPoolScript : public BulletScript {
protected:
    void DealDamage() override;
};

} // namespace vyr
