#pragma once

#include "lib/BigValue.h"
#include "towers/AttacherScript.h"

namespace vyr {

// Damage over time on one creep: `dotSteps` ticks, one every `dotInterval`, each a share of `damage`;
// it ends with the last tick. Time on hold does not count.
class DOTAttacherScript : public AttacherScript {
public:
    int dotCurrentStep = 6;

    AttacherType attacherType() const override { return AttacherType::DOT; }
    using AttacherScript::Initialize;
    void Initialize(AttacherController& parent) override;

protected:
    bool UpdateEffect() override;
    // One frame of the ticking; false after the last tick (the caller ends the effect).
    bool Tick();

private:
    // `damage` over `dotSteps`, worked out again only when either differs from what the kept share was
    // worked out for (a pooled copy ticks the same damage each time it is reused).
    const BigValue& TickShare();

    BigValue shareDamage_;
    int shareSteps_ = 0;
    bool shareKnown_ = false;
    BigValue share_;
};

} // namespace vyr
