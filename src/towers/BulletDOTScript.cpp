/*
 * Attaches the damage-over-time effect before the direct hit, and skips it when the creep already
 * reports an attacher of this template.
 */
#include "towers/BulletDOTScript.h"

#include "game/ICreepScript.h"
#include "towers/DOTAttacherScript.h"

namespace vyr {

void BulletDOTScript::DealDamage() {
    AttacherScript* templ = GetAttacher();
    ICreepScript* creep = target.get();
    if (creep != nullptr && dynamic_cast<DOTAttacherScript*>(templ) != nullptr &&
        !creep->HasAttacher(templ)) {
        AttachDot(*templ, creep, dotDamage);
    }
    BulletScript::DealDamage();
}

} // namespace vyr
