#pragma once

#include "towers/BulletScript.h"

namespace vyr {

// A slowing bullet: it leaves the card's marker on its target, then hits it.
class BulletSlowScript : public BulletScript {
protected:
    void DealDamage() override { MarkAndHit(); }
};

} // namespace vyr
