#pragma once

#include "towers/BulletScript.h"

namespace vyr {

// A barrage bullet: it leaves the card's marker on its target, then hits it.
class BulletBarageScript : public BulletScript {
protected:
    void DealDamage() override { MarkAndHit(); }
};

} // namespace vyr
