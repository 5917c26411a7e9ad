#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Rigidbody.h"
#include "engine/Vector3.h"

#include <vector>

namespace vyr {

// Blows rigid bodies apart from where the component stood at start, and shows its particle objects.
class Explode : public engine::MonoBehaviour {
public:
    Explode();

    float explosionForce = 1.0f;
    float explosionRadius = 1.0f;
    std::vector<engine::Ref<engine::Rigidbody>> rigidBodies;
    std::vector<engine::Ref<engine::GameObject>> particles;
    engine::Vector3 explodeOrigin;
    bool autoStart = false;

    // Can be called again: each call pushes from the origin recorded at start.
    void Explosion();

protected:
    void Start() override;
};

} // namespace vyr
