#pragma once

#include "engine/Rigidbody.h"
#include "lib/Stalker.h"

namespace vyr {

// A follower that moves a rigid body, once per physics step.
class StalkerRigidbody : public Stalker {
public:
    engine::Ref<engine::Rigidbody> rigidbody;

    engine::Vector3 position() const override;
    // The physics' interpolated move, or a jump of the transform for Instant.
    void SetPosition(engine::Vector3 value) override;

protected:
    void LateUpdate() override {}
    void FixedUpdate() override;
};

} // namespace vyr
