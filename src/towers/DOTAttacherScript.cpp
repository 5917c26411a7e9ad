#include "towers/DOTAttacherScript.h"

#include "battle/CreepScript.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace vyr {

void DOTAttacherScript::Initialize(AttacherController& parent) {
    AttacherScript::Initialize(parent);
    if (CreepScript* creep = target.get()) {
        creep->AddAttacher(this);
    }
    dotCurrentStep = dotSteps;
    timeRemaining = dotInterval;
}

bool DOTAttacherScript::UpdateEffect() {
    if ((!target && OnHold()) || !FollowTarget()) {
        return gameObject().activeSelf();
    }
    if (!Tick()) {
        Deactive();
        return false;
    }
    return true;
}

bool DOTAttacherScript::Tick() {
    timeRemaining -= engine::Time::deltaTime();
    if (timeRemaining > 0.0f) {
        return true;
    }
    if (CreepScript* creep = target.get()) {
        creep->Damage(damage / BigValue(static_cast<double>(dotSteps)), DamageKind());
    }
    timeRemaining = dotInterval;
    --dotCurrentStep;
    return dotCurrentStep > 0;
}

} // namespace vyr
