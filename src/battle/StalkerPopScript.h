#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
}

namespace vyr {

// Flies from an origin (or where it was made) to a target over a fixed time, following both as they move.
class StalkerPopScript : public engine::MonoBehaviour {
public:
    float timeLife = 1.0f;
    // The start, in engine time.
    float time = 0.0f;
    engine::Vector3 origPosition;
    engine::Ref<engine::Transform> origin;
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 From() const;
};

} // namespace vyr
