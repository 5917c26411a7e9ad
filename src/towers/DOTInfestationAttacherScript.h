#pragma once

#include "engine/Ref.h"
#include "towers/DOTAttacherScript.h"

namespace vyr {

// Damage over time that, when it ends (or at once when instant), infests the creeps around it that carry
// no damage over time: each takes the whole damage at once and carries a new infestation.
class DOTInfestationAttacherScript : public DOTAttacherScript {
public:
    engine::Ref<AttacherScript> attacherInfector;
    bool instantInfest = false;
    bool didInfest = false;

    AttacherType attacherType() const override { return AttacherType::DOTInfest; }
    using DOTAttacherScript::Initialize;
    void Initialize(AttacherController& parent) override;

protected:
    bool UpdateEffect() override;

private:
    void InfestSurroundings();
    void Infest(ICreepScript& creep, engine::Vector3 from);
};

} // namespace vyr
