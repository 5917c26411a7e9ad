#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// A short-lived effect object: gone 0.2 seconds after it starts.
class ParticleScript : public engine::MonoBehaviour {
public:
    static constexpr float LifeSeconds = 0.2f;

protected:
    void Start() override;
};

} // namespace vyr
