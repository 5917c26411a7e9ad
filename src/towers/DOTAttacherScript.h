#pragma once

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
};

} // namespace vyr
