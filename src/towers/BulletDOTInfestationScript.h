#pragma once

#include "towers/BulletScript.h"

namespace vyr {

// Leaves an infestation on its target, then hits it.
class BulletDOTInfestationScript : public BulletScript {
protected:
    void DealDamage() override { MarkAndHit(); }
    void SetAttacherSettings(AttacherScript& attacher) override;
};

} // namespace vyr
