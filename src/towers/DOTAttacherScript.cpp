#include "towers/DOTAttacherScript.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ICreepScript.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace vyr {

namespace {

bool SameFields(const BigValue& a, const BigValue& b) {
    return a.CoreExponent() == b.CoreExponent() &&
           std::bit_cast<std::uint64_t>(a.CoreValue()) == std::bit_cast<std::uint64_t>(b.CoreValue());
}

// Whether working out the share takes a handful of normalising steps: true for a damage in normal form
// over no or a positive count of steps. One that reaches the step limit warns each time, so it is never
// kept.
bool ShareStaysShort(const BigValue& damage, int steps) {
    const double mantissa = damage.CoreValue();
    const std::int64_t exponent = damage.CoreExponent();
    if (steps < 0 || !std::isfinite(mantissa)) {
        return false;
    }
    if (exponent == 0) {
        return std::fabs(mantissa) < 1000.0;
    }
    return exponent > 0 && exponent % 3 == 0 && mantissa >= 1.0 && mantissa < 1000.0;
}

// Whether the creep would take the share as a hit. It turns away a hit of nothing or less before anything
// else, and for exponent 0 (where zero and negative values stay) that comparison takes no normalising steps,
// so it cannot warn either: leaving such a share out changes nothing.
bool Lands(const BigValue& share) {
    return share.CoreExponent() != 0 || !(share.CoreValue() <= 0.0);
}

} // namespace

void DOTAttacherScript::Initialize(AttacherController& parent) {
    AttacherScript::Initialize(parent);
    if (ICreepScript* creep = target.get()) {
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
    if (ICreepScript* creep = target.get()) {
        if (const BigValue& share = TickShare(); Lands(share)) {
            creep->Damage(share, DamageKind());
        }
    }
    timeRemaining = dotInterval;
    --dotCurrentStep;
    return dotCurrentStep > 0;
}

const BigValue& DOTAttacherScript::TickShare() {
    if (!shareKnown_ || shareSteps_ != dotSteps || !SameFields(shareDamage_, damage)) {
        share_ = damage / BigValue(static_cast<double>(dotSteps));
        shareKnown_ = ShareStaysShort(damage, dotSteps);
        shareDamage_ = damage;
        shareSteps_ = dotSteps;
    }
    return share_;
}

} // namespace vyr
