#pragma once

#include "towers/BulletScript.h"

namespace vyr {

// A single-target bullet: it leaves the card's marker on its target, then hits it.
class BulletSTCScript : public BulletScript {
protected:
    void DealDamage() override { MarkAndHit(); }
};

} // namespace vyr
