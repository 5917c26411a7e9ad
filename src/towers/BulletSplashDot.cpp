/*
 * Hits the area through the base class, giving each creep hit an attacher for damage over time,
 * then the target another; without dotAttacher the hits stand alone.
 */
#include "towers/BulletSplashDot.h"

#include "game/ICreepScript.h"
#include "towers/DOTAttacherScript.h"

namespace vyr {

void BulletSplashDot::DealDamage() {
    BulletSplashScript::DealDamage();
    if (ICreepScript* creep = target.get()) {
        AddDot(*creep);
    }
}

void BulletSplashDot::AddDot(ICreepScript& creep) {
    if (!dotAttacher) {
        return;
    }
    if (AttacherScript* dot = AttachDot(*dotAttacher, &creep, dotDamage)) {
        dot->slow = slow;
        dot->stun = stun;
    }
}

} // namespace vyr
