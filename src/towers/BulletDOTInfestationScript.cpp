/*
 * Copies the bullet's damage-over-time numbers and splash into the attacher before SpawnAttacher
 * initialises it.
 */
#include "towers/BulletDOTInfestationScript.h"

#include "towers/AttacherScript.h"

namespace vyr {

void BulletDOTInfestationScript::SetAttacherSettings(AttacherScript& attacher) {
    attacher.damage = dotDamage;
    attacher.dotInterval = dotInterval;
    attacher.dotSteps = dotSteps;
    attacher.splash = splash;
}

} // namespace vyr
