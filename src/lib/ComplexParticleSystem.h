#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "lib/ParticleBrain.h"

#include <vector>

namespace vyr {

// The particle systems of an effect made of several.
template <class T>
class ComplexParticleSystem : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    std::vector<ParticleBrain> brains;

    // The systems of its own object and its active children.
    void Get() {
        systems.clear();
        for (engine::ParticleSystem* system :
             gameObject().template GetComponentsInChildren<engine::ParticleSystem>()) {
            systems.emplace_back(system);
        }
    }
};

} // namespace vyr
