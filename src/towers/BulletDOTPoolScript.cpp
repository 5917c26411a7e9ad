#include "towers/BulletDOTPoolScript.h"

#include "game/ICreepScript.h"
#include "towers/PoolAttacherScript.h"

namespace vyr {

void BulletDOTPoolScript::DealDamage() {
    AttacherScript* templ = GetAttacher();
    ICreepScript* creep = target.get();
    if (creep != nullptr && dynamic_cast<PoolAttacherScript*>(templ) != nullptr &&
        !creep->HasAttacher(templ)) {
        if (AttacherScript* pool = AttachDot(*templ, nullptr, dotDamage)) {
            // The registration ends with the pool, so a stale entry never blocks a later one.
            pool->RegisterOn(*creep);
        }
    }
    BulletScript::DealDamage();
}

} // namespace vyr
