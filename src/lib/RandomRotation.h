#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"

namespace vyr {

// Turns its object to a uniformly random rotation.
class RandomRotation : public engine::MonoBehaviour {
public:
    RandomRotation();

    bool atStart = false;

    void RotateNow();
    // A rotation drawn uniformly over all rotations from the engine's shared random source.
    static engine::Quaternion UniformRotation();

protected:
    void Start() override;
};

} // namespace vyr
