/*
 * Turns a splash bullet toward its target in flight and, on arrival, attaches the damage over time
 * before running the area hit. The target and each creep passed to OnAreaHit share AttachSticky.
 */
#include "towers/BulletSlowDOT.h"

#include "game/ICreepScript.h"
#include "services/AudioController.h"
#include "towers/DOTAttacherScript.h"

namespace vyr {

void BulletSlowDOT::HandleUpdate() {
    BulletSplashScript::HandleUpdate();
    if (const ICreepScript* creep = target.get()) {
        TurnToward(creep->Position());
    }
}

void BulletSlowDOT::DealDamage() {
    ICreepScript* creep = target.get();
    if (creep != nullptr) {
        AttachSticky(*creep);
    }
    HitArea();
    if (const AudioController* audio = audioController()) {
        audio->PlayBulletHitSound(Type, creep != nullptr && creep->Resistance() == Type);
    }
}

void BulletSlowDOT::AttachSticky(ICreepScript& creep) {
    AttacherScript* templ = GetAttacher();
    if (dynamic_cast<DOTAttacherScript*>(templ) == nullptr) {
        return;
    }
    // There is no HasAttacher test, so a repeated hit asks for a new effect. Slow, stun and splash
    // follow after AttachDot has initialised it, so initialisation can't rely on them.
    if (AttacherScript* dot = AttachDot(*templ, &creep, damage)) {
        dot->slow = slow;
        dot->stun = stun;
        dot->splash = splash;
    }
}

} // namespace vyr
