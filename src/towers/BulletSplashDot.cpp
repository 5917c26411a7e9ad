#include "towers/BulletSplashDot.h"

#include "battle/CreepScript.h"
#include "towers/DOTAttacherScript.h"

namespace vyr {

void BulletSplashDot::DealDamage() {
    BulletSplashScript::DealDamage();
    if (CreepScript* creep = target.get()) {
        AddDot(*creep);
    }
}

void BulletSplashDot::AddDot(CreepScript& creep) {
    if (!dotAttacher) {
        return;
    }
    if (AttacherScript* dot = AttachDot(*dotAttacher, &creep, dotDamage)) {
        dot->slow = slow;
        dot->stun = stun;
    }
}

} // namespace vyr
