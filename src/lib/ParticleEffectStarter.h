#pragma once

#include "engine/ParticleSystem.h"
#include "lib/EffectStarter.h"
#include "lib/ParticleBrain.h"

#include <optional>
#include <vector>

namespace vyr {

// A particle effect fed with burst requests. It sleeps (disabled) until a request is queued, handles
// every queued request in its next frame update, oldest first, and goes back to sleep.
template <class T>
class ParticleEffectStarter : public EffectStarter<engine::ParticleSystem, T> {
public:
    std::optional<ParticleBrain> particleBrain;

    void Queue(T info) override {
        bursts.push_back(std::move(info));
        this->SetEnabled(true);
    }

protected:
    // Places the effect at the request and plays it.
    virtual void HandleBurst(T info) = 0;

    void Awake() override {
        if (!this->control) {
            this->SetEnabled(false);
            return;
        }
        particleBrain.emplace(*this->control);
        particleBrain->SetupForBursting();
        EffectStarter<engine::ParticleSystem, T>::Awake();
    }

    void Update() override {
        if (this->control) {
            // By index: a handler may queue more, which run in this pass too. The buffer keeps its room.
            for (std::size_t i = 0; i < bursts.size(); ++i) {
                T info = bursts[i];
                HandleBurst(std::move(info));
            }
            bursts.clear();
        }
        this->SetEnabled(false);
    }

    // Requests waiting for the next frame update, oldest first.
    std::vector<T> bursts;
};

} // namespace vyr
