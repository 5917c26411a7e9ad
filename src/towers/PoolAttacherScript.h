#pragma once

#include "engine/Ref.h"
#include "towers/AttacherScript.h"

namespace engine {
class Collider2D;
}

namespace vyr {

// A poison pool on the ground: every creep crossing its edge gets damage over time from `attacher`. It
// deals nothing itself and lives its life time while the game is not on hold.
class PoolAttacherScript : public AttacherScript {
public:
    engine::Ref<AttacherScript> attacher;

    AttacherType attacherType() const override { return AttacherType::DOTPool; }
    // A creep entering or leaving the pool's area.
    void OnCreepCrossed(ICreepScript& creep);

protected:
    bool UpdateEffect() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Crossed(engine::Collider2D& other);
};

} // namespace vyr
