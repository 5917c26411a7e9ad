#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace vyr {

// Turns a transform (its own when none is set) to an angle or a direction.
class RotateMe : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> rotate;
    engine::Vector3 axis;

    // Local rotation of `angle` degrees about `axis`.
    void SetAngle(float angle);
    // Looks along `look` with the world's up.
    void SetLookdir(engine::Vector3 look);

protected:
    void Awake() override;
};

} // namespace vyr
