#include "towers/BulletDOTScript.h"

#include "battle/CreepScript.h"
#include "towers/DOTAttacherScript.h"

namespace vyr {

void BulletDOTScript::DealDamage() {
    AttacherScript* templ = GetAttacher();
    CreepScript* creep = target.get();
    if (creep != nullptr && dynamic_cast<DOTAttacherScript*>(templ) != nullptr &&
        !creep->HasAttacher(templ)) {
        AttachDot(*templ, creep, dotDamage);
    }
    BulletScript::DealDamage();
}

} // namespace vyr
